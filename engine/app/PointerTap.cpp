/*
 * Turns a press and its release into pointer events on the engine's input, keeping position and
 * frame between the two calls so the up lands where the down did.
 */
#include "engine/app/PointerTap.h"

#include "engine/core/InputEvent.h"

namespace Stage {
namespace {

InputEvent PointerEvent(InputEventKind kind, Vec2 at) {
    InputEvent event;
    event.kind = kind;
    event.position = at;
    return event;
}

}  // namespace

void PointerTap::Press(Vec2 at) {
    // A press still held is lifted first, at its old position, so one down never follows another
    // without an up.
    if (_pressing) _engine.Input().Push(PointerEvent(InputEventKind::PointerUp, _at));
    _engine.Input().Push(PointerEvent(InputEventKind::PointerDown, at));
    _at = at;
    _pressing = true;
    _pressFrame = _engine.FrameCount();
}

bool PointerTap::Release() {
    if (!_pressing || _engine.FrameCount() == _pressFrame) return false;
    _engine.Input().Push(PointerEvent(InputEventKind::PointerUp, _at));
    _pressing = false;
    return true;
}

}  // namespace Stage
