// sample_engine: the engine alone, without the framework. One template (Samples/Engine) gives a
// camera, an event system, a tofu sprite and a canvas with a button; the code finds them by
// name, spins the sprite with one tween and breathes its scale with another (a yoyo loop), and
// each press of "Reverse" turns the spin round and counts in the button's label.
//
// In a window, use the mouse. Headless, the sample presses the button itself twice:
//   sample_engine --headless --frames 40 --fixed-dt 0.0333 --screenshot engine.png

#include <memory>
#include <stdexcept>
#include <string>

#include "app/samples/SampleMain.h"
#include "app/samples/SampleTaps.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace {

/// The child of `parent` called `name`; a missing one means a broken template.
Stage::SceneObject& ChildNamed(const Stage::SceneObject& parent, const std::string& name) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        if (Stage::SceneObject* child = parent.Child(i); child->Name() == name) return *child;
    throw Stage::InvalidOperationError("Samples/Engine has no '" + name + "' under '" + parent.Name() + "'");
}

/// The spin of the sprite, turned round by the button.
class Spin {
public:
    explicit Spin(Stage::Transform& sprite) : _sprite(&sprite) { Start(); }

    void Reverse() {
        _clockwise = !_clockwise;
        _tween.Kill();
        Start();
    }

private:
    void Start() {
        if (Stage::Transform* sprite = _sprite.Get())
            _tween = Stage::Tween::LocalRotateZ(*sprite, _clockwise ? -360.0f : 360.0f, 3.0f)
                         .SetRelative()
                         .SetEase(Stage::Ease::Linear)
                         .SetLoops(-1);
    }

    Stage::Ref<Stage::Transform> _sprite;
    Stage::TweenHandle _tween;
    bool _clockwise = true;
};

void Build(Stage::Engine& engine) {
    Stage::SceneObject* root = Lumbra::Samples::SpawnTemplate("Samples/Engine");
    Stage::Transform& tofu = ChildNamed(*root, "Tofu").GetTransform();
    Stage::Tween::LocalScale(tofu, 1.15f, 0.8f)
        .SetEase(Stage::Ease::InOutQuad)
        .SetLoops(-1, Stage::LoopMode::Yoyo);
    auto spin = std::make_shared<Spin>(tofu);

    Stage::SceneObject& reverse = ChildNamed(ChildNamed(*root, "Canvas"), "Reverse");
    Stage::Ref<Stage::Text> label = ChildNamed(reverse, "Label").Get<Stage::Text>();
    reverse.Get<Stage::Button>()->OnClick().AddListener([spin, label, presses = 0]() mutable {
        spin->Reverse();
        const std::string caption = "Reverse: " + std::to_string(++presses);
        if (Stage::Text* text = label.Get()) text->SetText(caption);
        Stage::Console::Normal("sample_engine: " + caption);
    });

    if (!engine.Headless()) return;
    const Stage::Ref<Stage::UiRect> button = reverse.Get<Stage::UiRect>();
    Lumbra::Samples::InstallSampleTaps(
        engine, ChildNamed(*root, "Camera").Get<Stage::Camera>(),
        {{10, Lumbra::Samples::At(button)}, {20, Lumbra::Samples::At(button)}});
}

}  // namespace

int main(int argc, char** argv) {
    return Lumbra::Samples::RunSample(argc, argv, "sample_engine", Build);
}
