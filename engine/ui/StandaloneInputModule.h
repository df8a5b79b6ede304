#pragma once
// StandaloneInputModule: turns the frame's raw input into UI events for its event system. Mouse
// buttons and fingers are pointers of their own (ids: -1 left, -2 right, -3 middle, fingers from
// 0). For each pointer: enter and exit as it moves (the mouse hovers, a finger enters on its down
// and exits on its up), down on the topmost graphic's nearest handler, up to the object that took
// the down, click when the up lands on that same object and no drag began, drag once the pointer
// moved past the drag threshold, and the wheel as scroll events. Keys: Enter and Space submit,
// Escape cancels, arrows move, all to the selected object.

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/InputEvent.h"
#include "engine/ui/EventData.h"

namespace Stage {

class EventSystem;

class StandaloneInputModule : public Component {
public:
    /// Seconds within which a second click on the same object counts as a double click.
    static constexpr float DoubleClickTime = 0.3f;

    /// Processes `events` (screen pixels, origin lower left, y up) for `system`.
    void Process(EventSystem& system, const std::vector<InputEvent>& events);

    /// The pointer's data as it stands after the last event, or null when it was never seen.
    const PointerEventData* PointerData(int pointerId) const;
    bool IsPointerOverObject(int pointerId) const;

private:
    PointerEventData& Data(EventSystem& system, int pointerId);
    void HandlePointer(EventSystem& system, const InputEvent& event);
    void HandleKey(EventSystem& system, const InputEvent& event);
    void MoveTo(PointerEventData& data, Vec2 screen);
    void Raycast(EventSystem& system, PointerEventData& data);
    void Press(EventSystem& system, PointerEventData& data);
    void Release(EventSystem& system, PointerEventData& data);
    void ProcessDrag(EventSystem& system, PointerEventData& data);
    void UpdateHover(PointerEventData& data, SceneObject* target);
    void Scroll(PointerEventData& data, Vec2 amount);
    void ForgetPointer(int pointerId);

    std::map<int, PointerEventData> _pointers;
    std::vector<int> _ended;  // fingers lifted last frame: their data stays readable until now
};

}  // namespace Stage
