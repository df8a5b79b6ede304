/*
 * Queues pointer events on the engine's input so that each down is followed by one up at the same
 * point, in a later frame when Release makes it.
 */
#include "app/PointerTap.h"

#include "engine/platform/InputEvent.h"

namespace Lumbra {
namespace {

Stage::InputEvent PointerEvent(Stage::InputEventKind kind, Stage::Vec2 at) {
    Stage::InputEvent event;
    event.kind = kind;
    event.position = at;
    return event;
}

}  // namespace

void PointerTap::Press(Stage::Vec2 at) {
    // A press still held is lifted at its old point first, so two downs never follow each other.
    if (_pressing) _engine.Input().Push(PointerEvent(Stage::InputEventKind::PointerUp, _at));
    _engine.Input().Push(PointerEvent(Stage::InputEventKind::PointerDown, at));
    _at = at;
    _pressing = true;
    _pressFrame = _engine.FrameCount();
}

bool PointerTap::Release() {
    // In the frame of the press itself nothing is lifted; the pointer stays down until a later
    // frame calls again.
    if (!_pressing || _engine.FrameCount() == _pressFrame) return false;
    _engine.Input().Push(PointerEvent(Stage::InputEventKind::PointerUp, _at));
    _pressing = false;
    return true;
}

}  // namespace Lumbra
