// sample_joystick: the on-screen joystick steering a character. Touches that start on the left
// half of the screen (the tinted area) place the joystick under the finger; the knob follows the
// drag up to its radius and the character walks in that direction, faster the further the knob
// is pulled, never out of the view. The top line shows the reading, and says so when the finger
// lets go.
//
// Headless, the sample drags by itself through the raw input queue: up and right, straight down,
// a press on the right half that the joystick ignores, and a last drag held to the end, so the
// screenshot shows the knob pulled out.
//
//   sample_joystick                                   (a window)
//   sample_joystick --headless --frames 150 --fixed-dt 0.0333 --screenshot joystick.png

#include <algorithm>
#include <cstdint>
#include <vector>

#include <fmt/format.h>

#include "app/samples/FrameworkSample.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/InputEvent.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "framework/ai/Joystick.h"
#include "framework/log/Log.h"
#include "framework/scene/StageExtend.h"

namespace {

using TrellEngine::Joystick;
using TrellEngine::JoystickData;
using TrellEngine::StageExtend;

/// Walks the character by the joystick's reading, inside the view at any screen shape.
class JoystickDriver : public Stage::Component {
public:
    static constexpr float kSpeed = 5.0f;     // units per second at full power
    static constexpr float kHalfSize = 0.5f;  // the hero's half width and height, and a bit
    static constexpr const char* kAtRest = "Released: power 0";

    JoystickDriver(Joystick* stick, Stage::Text* reading) : _stick(stick), _reading(reading) {}

protected:
    void OnSetUp() override {
        Joystick* stick = _stick.Get();
        if (!stick) return;
        stick->OnTouchDown = [] { TrellEngine::Log::Info("joystick: touch down"); };
        stick->OnTouchUp = [this] {
            _velocity = {};
            if (Stage::Text* text = _reading.Get()) text->SetText(kAtRest);
            const Stage::Vec3 at = GetTransform().Position();
            TrellEngine::Log::Info(fmt::format(
                "joystick: touch up, reading \"{}\", hero at ({:.2f}, {:.2f}) {}",
                _reading ? _reading->GetText() : "", at.x, at.y, InView(at) ? "in view" : "out of view"));
        };
        stick->OnTouchMove = [this](const JoystickData& d) {
            _velocity = Stage::Vec3(d.x, d.y, 0) * (d.power * kSpeed);
            if (Stage::Text* text = _reading.Get())
                text->SetText(fmt::format("angle {:.0f}° · angle360 {:.0f}° · power {:.2f}", d.angle,
                                          d.angle360, d.power));
        };
    }

    void OnFrame() override {
        Stage::Transform& self = GetTransform();
        Stage::Vec3 at = self.Position() + _velocity * Stage::Time::Delta();
        const View view = TheView();
        at.x = std::clamp(at.x, view.left + kHalfSize, view.right - kHalfSize);
        at.y = std::clamp(at.y, view.bottom + kHalfSize, view.top - kHalfSize);
        self.SetPosition(at);
    }

private:
    struct View {
        float left = -1e9f, bottom = -1e9f, right = 1e9f, top = 1e9f;
    };
    /// The world rectangle the camera shows at this screen's shape.
    static View TheView() {
        const Stage::Camera* camera = Stage::Camera::Main();
        if (!camera) return {};
        const Stage::Vec3 low = camera->ScreenToWorldPoint(Stage::Vec2{0, 0});
        const Stage::Vec3 high = camera->ScreenToWorldPoint(Stage::Vec2{
            static_cast<float>(Stage::Screen::Width()), static_cast<float>(Stage::Screen::Height())});
        return {std::min(low.x, high.x), std::min(low.y, high.y), std::max(low.x, high.x),
                std::max(low.y, high.y)};
    }
    static bool InView(Stage::Vec3 at) {
        const View view = TheView();
        return at.x - kHalfSize >= view.left - 1e-3f && at.x + kHalfSize <= view.right + 1e-3f &&
               at.y - kHalfSize >= view.bottom - 1e-3f && at.y + kHalfSize <= view.top + 1e-3f;
    }

    Stage::Ref<Joystick> _stick;
    Stage::Ref<Stage::Text> _reading;
    Stage::Vec3 _velocity;
};

/// Headless only: drags planned by frame, in screen pixels (origin lower left, y up).
class HeadlessDrags : public Stage::Component {
public:
    struct Drag {
        std::int64_t start, reach, end;  // press; `to` reached; release (past the run: held)
        Stage::Vec2 from, to;
    };
    explicit HeadlessDrags(std::vector<Drag> drags) : _drags(std::move(drags)) {}

protected:
    void OnFrame() override {
        Stage::Engine& engine = Stage::Engine::Current();
        const std::int64_t frame = engine.FrameCount();
        for (const Drag& drag : _drags) {
            if (frame < drag.start || frame > drag.end) continue;
            const std::int64_t span = std::max<std::int64_t>(drag.reach - drag.start, 1);
            const float t = std::min(1.0f, static_cast<float>(frame - drag.start) / static_cast<float>(span));
            const Stage::Vec2 at = drag.from + (drag.to - drag.from) * t;
            if (frame == drag.start) Push(engine, Stage::InputEventKind::PointerDown, at);
            Push(engine,
                 frame == drag.end ? Stage::InputEventKind::PointerUp : Stage::InputEventKind::PointerMove,
                 at);
        }
    }

private:
    static void Push(Stage::Engine& engine, Stage::InputEventKind kind, Stage::Vec2 at) {
        Stage::InputEvent event;
        event.kind = kind;
        event.position = at;
        engine.Input().Push(event);
    }
    std::vector<Drag> _drags;
};

void Build(Stage::Engine& engine) {
    Stage::SceneObject* root = Lumbra::Samples::SpawnTemplate("Samples/Joystick");
    Stage::SceneObject* canvas = StageExtend::GetChildByName(root, "Canvas");
    auto* stick = StageExtend::GetChildByName(canvas, "Base")->Get<Joystick>();
    auto* reading = StageExtend::GetTextByName(canvas, "Reading");
    StageExtend::GetChildByName(root, "Hero")->AddComponent<JoystickDriver>(stick, reading);
    if (!engine.Headless()) return;
    root->AddComponent<HeadlessDrags>(std::vector<HeadlessDrags::Drag>{
        {10, 20, 40, {200, 380}, {300, 480}},
        {50, 60, 80, {150, 380}, {150, 180}},
        {90, 95, 100, {500, 380}, {600, 380}},  // the right half: ignored
        {110, 125, 1000000, {220, 280}, {130, 350}},
    });
}

}  // namespace

int main(int argc, char** argv) {
    return Lumbra::Samples::RunFrameworkSample(argc, argv, "sample_joystick", Build);
}
