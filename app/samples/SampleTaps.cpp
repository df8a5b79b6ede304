/*
 * Turns planned taps into raw pointer events from a system in the engine's Input phase. The system
 * scans the whole list on each run; a tap planned for frame 10 pushes move and down on 10, then up
 * on 11 unless held.
 */
#include "app/samples/SampleTaps.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/InputEvent.h"

namespace Lumbra::Samples {
namespace {

void Push(Stage::Engine& engine, const Stage::Camera& camera, Stage::InputEventKind kind,
          const Stage::UiRect& rect) {
    const auto corners = rect.WorldCorners();
    // Corners 0 and 2 are diagonal opposites, so half their sum is the centre.
    const Stage::Vec2 screen = camera.WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
    Stage::InputEvent event;
    event.kind = kind;
    event.position = screen;
    engine.Input().Push(event);
}

}  // namespace

void InstallSampleTaps(Stage::Engine& engine, Stage::Ref<Stage::Camera> camera, std::vector<SampleTap> taps) {
    auto planned = std::make_shared<std::vector<SampleTap>>(std::move(taps));
    engine.AddSystem(Stage::FramePhase::Input, [&engine, camera, planned] {
        const Stage::Camera* eye = camera.Get();
        // Taps due while the camera is gone are dropped, not postponed.
        if (!eye) return;
        const std::int64_t frame = engine.FrameCount();
        for (const SampleTap& tap : *planned) {
            if (frame != tap.frame && frame != tap.frame + 1) continue;
            // Asked again on the release frame, so a null there leaves the press without its
            // release.
            const Stage::UiRect* rect = tap.element();
            if (!rect) continue;
            if (frame == tap.frame) {
                Push(engine, *eye, Stage::InputEventKind::PointerMove, *rect);
                Push(engine, *eye, Stage::InputEventKind::PointerDown, *rect);
            } else if (frame == tap.frame + 1 && !tap.hold) {
                Push(engine, *eye, Stage::InputEventKind::PointerUp, *rect);
            }
        }
    });
}

}  // namespace Lumbra::Samples
