/*
 * Walks the frame's raw input events in order and passes pause and focus changes on to the active
 * components as a true or false flag.
 */
#include "engine/core/internal/ApplicationEvents.h"

#include "engine/core/CallIns.h"
#include "engine/core/Engine.h"

namespace Stage {

void DeliverApplicationEvents(Engine& engine) {
    // Events are not merged, so a pause and a resume in one frame make two calls, true and then
    // false.
    for (const InputEvent& event : engine.Input().ThisFrame()) {
        switch (event.kind) {
            case InputEventKind::AppPause:
            case InputEventKind::AppResume: {
                const bool paused = event.kind == InputEventKind::AppPause;
                engine.ForEachActiveComponent(
                    [paused](Component& c) { CallIns::ApplicationPause(c, paused); });
                break;
            }
            case InputEventKind::FocusLost:
            case InputEventKind::FocusGained: {
                const bool focused = event.kind == InputEventKind::FocusGained;
                engine.ForEachActiveComponent(
                    [focused](Component& c) { CallIns::ApplicationFocus(c, focused); });
                break;
            }
            // The other kinds are left to the InputTracker, which skips the four handled above.
            default:
                break;
        }
    }
}

}  // namespace Stage
