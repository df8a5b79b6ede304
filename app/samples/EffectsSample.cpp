// sample_effects: the framework's flip-book animations on pictures from the resource store.
//
// The scene is the template Samples/Effects: each row shows one way of animating, with a label.
//   - EffectAnimation (Loop): shows the children of its object one at a time, forever.
//   - EffectAnimation (Once): stops on the last child; disabling it goes back to the first, and
//     enabling it plays again, which the Replay component below uses.
//   - SFrameAnimation: flips through the images below its object on the frame clock.
//   - SpriteAnimation: swaps one image's picture through the pictures "1".."8" of a folder. The
//     left one is set up entirely in the template; the right one is driven from code here.
//
//   sample_effects                       (a window)
//   sample_effects --headless --frames 30 --fixed-dt 0.0333 --screenshot effects.png

#include <string>

#include <fmt/format.h>

#include "app/samples/FrameworkSample.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/effects/SpriteAnimation.h"
#include "framework/scene/StageExtend.h"

namespace {

using TrellEngine::StageExtend;

/// Hides and shows its target every `interval` seconds, so a one-shot animation on it replays.
class Replay : public Stage::Component {
public:
    Replay(Stage::SceneObject* target, double interval) : _target(target), _interval(interval) {}

protected:
    void OnSetUp() override {
        ScheduleRepeating(_interval, _interval, [this] {
            Stage::SceneObject* target = _target.Get();
            if (!target) return;
            target->SetActive(false);
            target->SetActive(true);
        });
    }

private:
    Stage::Ref<Stage::SceneObject> _target;
    double _interval;
};

/// The code-driven spinner: eight frames in 0.8 s, then the finish action counts the run and
/// starts the next one.
void DriveFromCode(Stage::SceneObject* canvas) {
    Stage::SceneObject* spinner = StageExtend::GetChildByName(canvas, "FromCode");
    Stage::Ref<Stage::Text> note = StageExtend::GetTextByName(canvas, "CodeNote");
    auto* anim = spinner->AddComponent<TrellEngine::SpriteAnimation>();  // finds the image at set-up
    anim->count = 8;
    anim->Set("Samples/Spinner", 0.8f, 0.1f, [anim, note, runs = 0]() mutable {
        ++runs;
        if (Stage::Text* text = note.Get())
            text->SetText(fmt::format("code: Set + Play, {} run(s) done", runs));
        anim->Play();
    });
    anim->Play();
}

void Build(Stage::Engine&) {
    Stage::SceneObject* root = Lumbra::Samples::SpawnTemplate("Samples/Effects");
    Stage::SceneObject* canvas = StageExtend::GetChildByName(root, "Canvas");

    Stage::SceneObject* onceRow = StageExtend::GetChildByName(canvas, "OnceRow");
    onceRow->AddComponent<Replay>(StageExtend::GetChildByName(onceRow, "Frames"), 3.0);

    DriveFromCode(canvas);
}

}  // namespace

int main(int argc, char** argv) {
    return Lumbra::Samples::RunFrameworkSample(argc, argv, "sample_effects", Build);
}
