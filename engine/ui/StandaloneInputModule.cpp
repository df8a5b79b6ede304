/*
 * Turns a frame's input events into handler calls on scene objects. Each mouse button or finger
 * keeps one PointerEventData in _pointers, so a press, its drag and its release share state. A
 * pointer event first updates the position and then raycasts; hover, press and release work from
 * that result. Keys skip the raycast and go to the selected object.
 */
#include "engine/ui/StandaloneInputModule.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"

namespace Stage {
namespace {

// Buttons 0, 1, 2 become ids -1, -2, -3, which keeps them apart from finger ids, which start at 0.
// Higher buttons share -3 with button 2.
int MousePointerId(int button) {
    return -1 - std::clamp(button, 0, 2);
}

PointerButton ButtonOf(int pointerId) {
    if (pointerId == -2) return PointerButton::Right;
    if (pointerId == -3) return PointerButton::Middle;
    return PointerButton::Left;
}

bool IsAncestorOrSelf(const SceneObject* ancestor, const SceneObject* object) {
    for (const SceneObject* o = object; o != nullptr; o = o->Parent())
        if (o == ancestor) return true;
    return false;
}

}  // namespace

// An existing entry is returned as it stands, so press and drag state lasts between events; the id
// and button are set just once. `used` is cleared on each fetch so that it does not carry over to
// the next event.
PointerEventData& StandaloneInputModule::Data(EventSystem& system, int pointerId) {
    auto [it, added] = _pointers.try_emplace(pointerId, &system);
    PointerEventData& data = it->second;
    if (added) {
        data.pointerId = pointerId;
        data.button = ButtonOf(pointerId);
    }
    data.eventSystem = &system;
    data.used = false;
    return data;
}

const PointerEventData* StandaloneInputModule::PointerData(int pointerId) const {
    const auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : &it->second;
}

// Hover is tracked for fingers and for id -1 only, so ask with -1 for the mouse, whichever button
// is down.
bool StandaloneInputModule::IsPointerOverObject(int pointerId) const {
    const PointerEventData* data = PointerData(pointerId);
    return data != nullptr && data->pointerEnter.IsLive();
}

// Only queues the id. The entry is erased when the next Process starts, so a lifted finger's data
// can still be read for the rest of the frame.
void StandaloneInputModule::ForgetPointer(int pointerId) {
    _ended.push_back(pointerId);
}

void StandaloneInputModule::Process(EventSystem& system, const std::vector<InputEvent>& events) {
    for (int id : _ended) _pointers.erase(id);
    _ended.clear();
    // Deltas are per frame: they start from zero here and MoveTo adds to them while the events
    // run.
    for (auto& [id, data] : _pointers) {
        data.delta = {};
        data.scrollDelta = {};
    }
    // Runs once per call, before any event and even when there are none, so the selected object
    // gets a steady update.
    if (SceneObject* selected = system.SelectedObject()) {
        BaseEventData data(&system);
        UiEvents::Execute<UpdateSelectedHandler>(selected, data, &UpdateSelectedHandler::OnUpdateSelected);
    }
    for (const InputEvent& event : events) {
        // Checked before each event because a handler called for an earlier one may have disabled
        // this module.
        if (!IsActiveAndEnabled()) return;
        switch (event.kind) {
            case InputEventKind::KeyDown:
                HandleKey(system, event);
                break;
            case InputEventKind::KeyUp:
            case InputEventKind::Text:
            case InputEventKind::AppPause:
            case InputEventKind::AppResume:
            case InputEventKind::FocusLost:
            case InputEventKind::FocusGained:
                break;
            default:
                HandlePointer(system, event);
        }
    }
}

// Adds to the delta, so several moves in one frame sum up: from (10, 10) through (13, 10) to (13,
// 15) gives (3, 5).
void StandaloneInputModule::MoveTo(PointerEventData& data, Vec2 screen) {
    data.delta = data.delta + (screen - data.position);
    data.position = screen;
}

void StandaloneInputModule::Raycast(EventSystem& system, PointerEventData& data) {
    std::vector<RaycastResult> hits;
    system.RaycastAll(data.position, hits);
    // A miss replaces the previous result with an empty one, so later steps see no object instead
    // of a stale hit.
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    data.pointerCurrentRaycast.screenPosition = data.position;
}

void StandaloneInputModule::HandlePointer(EventSystem& system, const InputEvent& event) {
    const Vec2 screen = event.position;
    const bool touch = event.fingerId >= 0;
    if (event.kind == InputEventKind::Wheel) {
        PointerEventData& data = Data(system, -1);
        MoveTo(data, screen);
        Raycast(system, data);
        UpdateHover(data, data.pointerCurrentRaycast.object.Get());
        Scroll(data, event.wheel);
        return;
    }
    if (touch) {
        PointerEventData& data = Data(system, event.fingerId);
        // A finger lands without travelling. Taking the position first makes MoveTo add a zero
        // delta instead of a jump from the old position.
        if (event.kind == InputEventKind::PointerDown) data.position = screen;
        MoveTo(data, screen);
        Raycast(system, data);
        SceneObject* over = data.pointerCurrentRaycast.object.Get();
        if (event.kind == InputEventKind::PointerDown) {
            UpdateHover(data, over);
            Press(system, data);
        } else if (event.kind == InputEventKind::PointerMove) {
            UpdateHover(data, over);
            ProcessDrag(system, data);
        } else {
            // The release runs while the object is still hovered, so up and click come before the
            // exit events. A lifted finger hovers nothing, hence the null target.
            Release(system, data);
            UpdateHover(data, nullptr);
            ForgetPointer(event.fingerId);
        }
        return;
    }
    // The mouse: one pointer per button sharing the position; the left one carries hover.
    PointerEventData& left = Data(system, -1);
    if (event.kind != InputEventKind::PointerMove) {
        // A button seen for the first time starts where the pointer is.
        PointerEventData& button = Data(system, MousePointerId(event.button));
        // left.position is still the position before this event, so the MoveTo below gives this
        // button the same delta as the left one.
        if (&button != &left && !button.pointerPress.IsLive()) button.position = left.position;
    }
    // Data would create a missing entry, so buttons not used yet are skipped.
    for (int id : {-1, -2, -3})
        if (id == -1 || _pointers.count(id)) MoveTo(Data(system, id), screen);
    Raycast(system, left);
    UpdateHover(left, left.pointerCurrentRaycast.object.Get());
    if (event.kind == InputEventKind::PointerMove) {
        // pointerDrag is tested as well because ProcessDrag may clear pointerPress when a drag
        // begins, and that drag must still go on.
        for (auto& [id, data] : _pointers)
            if (id < 0 && (data.pointerPress.IsLive() || data.pointerDrag.IsLive())) {
                Raycast(system, data);
                ProcessDrag(system, data);
            }
        return;
    }
    PointerEventData& data = Data(system, MousePointerId(event.button));
    Raycast(system, data);
    if (event.kind == InputEventKind::PointerDown)
        Press(system, data);
    else
        Release(system, data);
}

void StandaloneInputModule::Press(EventSystem& system, PointerEventData& data) {
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    // Reset before OnInitializeDrag runs below, so a handler that turns the threshold off there
    // does so for this press alone.
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    SceneObject* hit = data.pointerCurrentRaycast.object.Get();

    // Pressing elsewhere than on the selected object (or its handler) clears the selection.
    if (UiEvents::HandlerInParents<SelectHandler>(hit) != system.SelectedObject())
        system.SetSelectedObject(nullptr);

    SceneObject* pressed =
        UiEvents::ExecuteInParents<PointerDownHandler>(hit, data, &PointerDownHandler::OnPointerDown);
    // An object that handles clicks but not presses still becomes the pressed object, otherwise
    // Release could not click it.
    if (pressed == nullptr) pressed = UiEvents::HandlerInParents<PointerClickHandler>(hit);

    const float now = static_cast<float>(Engine::Current().UnscaledTime());
    // A second press on the same object within DoubleClickTime of the previous one makes the count
    // 2. Another object, no object or a longer gap starts again at 1.
    if (pressed != nullptr && pressed == data.lastPress.Get() && now - data.clickTime < DoubleClickTime)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;

    data.pointerPress = pressed;
    data.rawPointerPress = hit;
    // Looked up apart from the pressed object: pressing a Selectable without drag handling inside
    // a ScrollRect presses the Selectable, while the ScrollRect becomes the drag target.
    data.pointerDrag = UiEvents::HandlerInParents<DragHandler>(hit);
    if (SceneObject* drag = data.pointerDrag.Get())
        UiEvents::Execute<InitializeDragHandler>(drag, data, &InitializeDragHandler::OnInitializeDrag);
}

void StandaloneInputModule::Release(EventSystem& system, PointerEventData& data) {
    (void)system;
    SceneObject* hit = data.pointerCurrentRaycast.object.Get();
    SceneObject* pressed = data.pointerPress.Get();
    if (pressed) UiEvents::Execute<PointerUpHandler>(pressed, data, &PointerUpHandler::OnPointerUp);

    SceneObject* clickHandler = UiEvents::HandlerInParents<PointerClickHandler>(hit);
    // A click needs the release over the same handler that was pressed, with no drag begun in
    // between. Pressing A and releasing over B gives A its up event but no click.
    if (pressed != nullptr && pressed == clickHandler && data.eligibleForClick) {
        data.pointerClick = pressed;
        UiEvents::Execute<PointerClickHandler>(pressed, data, &PointerClickHandler::OnPointerClick);
    } else if (data.pointerDrag.IsLive() && data.dragging) {
        UiEvents::ExecuteInParents<DropHandler>(hit, data, &DropHandler::OnDrop);
    }
    // Comes after the drop, so the drop target is told before the drag ends. The reference is read
    // again because a handler above may have removed the object.
    if (SceneObject* drag = data.pointerDrag.Get(); drag && data.dragging)
        UiEvents::Execute<EndDragHandler>(drag, data, &EndDragHandler::OnEndDrag);

    data.eligibleForClick = false;
    // Kept for the click count of the next press. It is null when a drag on another object took
    // the press over, so that next press counts as 1.
    data.lastPress = pressed;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
}

void StandaloneInputModule::ProcessDrag(EventSystem& system, PointerEventData& data) {
    SceneObject* drag = data.pointerDrag.Get();
    if (drag == nullptr) return;
    if (!data.dragging) {
        const Vec2 moved = data.position - data.pressPosition;
        const auto threshold = static_cast<float>(system.PixelDragThreshold());
        // With a threshold of 10, a move of (6, 6) is about 8.5 long and waits; (6, 8) is exactly
        // 10 and begins the drag.
        if (data.useDragThreshold && moved.Length() < threshold) return;
        UiEvents::Execute<BeginDragHandler>(drag, data, &BeginDragHandler::OnBeginDrag);
        data.dragging = true;
        // Once a drag began the press no longer makes a click.
        if (SceneObject* pressed = data.pointerPress.Get(); pressed && pressed != drag) {
            // The pressed object gets its up event now, so it does not stay pressed while another
            // object is dragged. When both are the same object, it stays pressed until Release.
            UiEvents::Execute<PointerUpHandler>(pressed, data, &PointerUpHandler::OnPointerUp);
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
        data.eligibleForClick = false;
    }
    // Tested again because the handlers above may have removed the drag target.
    if (data.pointerDrag.IsLive() && data.IsPointerMoving())
        UiEvents::Execute<DragHandler>(data.pointerDrag.Get(), data, &DragHandler::OnDrag);
}

// Exits go from the deepest object upwards and enters from the outermost downwards. With B and D
// under A, and C under B, moving from C to D exits C, then B, and enters D; A hears nothing. A
// null target exits everything.
void StandaloneInputModule::UpdateHover(PointerEventData& data, SceneObject* target) {
    SceneObject* old = data.pointerEnter.Get();
    if (old == target) return;
    // The nearest object above both stays entered; everything below it changes.
    SceneObject* common = nullptr;
    for (SceneObject* o = target; o != nullptr && common == nullptr; o = o->Parent())
        if (IsAncestorOrSelf(o, old)) common = o;
    for (SceneObject* o = old; o != nullptr && o != common; o = o->Parent()) {
        UiEvents::Execute<PointerExitHandler>(o, data, &PointerExitHandler::OnPointerExit);
        std::erase_if(data.hovered, [o](const Ref<SceneObject>& h) { return h.Get() == o || !h.IsLive(); });
    }
    // If the old object went away its entered ancestors were never exited: drop dead entries.
    std::erase_if(data.hovered, [](const Ref<SceneObject>& h) { return !h.IsLive(); });
    // Set between the two passes: exit handlers still see the old object here, enter handlers the
    // new one.
    data.pointerEnter = target;
    std::vector<SceneObject*> entering;
    for (SceneObject* o = target; o != nullptr && o != common; o = o->Parent()) entering.push_back(o);
    for (auto it = entering.rbegin(); it != entering.rend(); ++it) {
        // Inserting at the front while entering from the outside in keeps the list ordered deepest
        // first.
        data.hovered.insert(data.hovered.begin(), Ref<SceneObject>(*it));
        UiEvents::Execute<PointerEnterHandler>(*it, data, &PointerEnterHandler::OnPointerEnter);
    }
}

void StandaloneInputModule::Scroll(PointerEventData& data, Vec2 amount) {
    data.scrollDelta = amount;
    SceneObject* hit = data.pointerCurrentRaycast.object.Get();
    UiEvents::ExecuteInParents<ScrollHandler>(hit, data, &ScrollHandler::OnScroll);
}

void StandaloneInputModule::HandleKey(EventSystem& system, const InputEvent& event) {
    // Turning navigation events off stops submit and cancel too, not just the arrow keys.
    if (!system.SendNavigationEvents()) return;
    SceneObject* selected = system.SelectedObject();
    if (selected == nullptr) return;
    BaseEventData base(&system);
    switch (event.key) {
        case Key::Enter:
        case Key::Space:
            UiEvents::Execute<SubmitHandler>(selected, base, &SubmitHandler::OnSubmit);
            return;
        case Key::Escape:
            UiEvents::Execute<CancelHandler>(selected, base, &CancelHandler::OnCancel);
            return;
        default:
            break;
    }
    AxisEventData axis(&system);
    switch (event.key) {
        case Key::Left:
            axis.moveDir = MoveDirection::Left;
            axis.moveVector = {-1, 0};
            break;
        case Key::Right:
            axis.moveDir = MoveDirection::Right;
            axis.moveVector = {1, 0};
            break;
        case Key::Up:
            axis.moveDir = MoveDirection::Up;
            axis.moveVector = {0, 1};
            break;
        case Key::Down:
            axis.moveDir = MoveDirection::Down;
            axis.moveVector = {0, -1};
            break;
        default:
            // Other keys end here, so OnMove is sent for the four arrows only and always with a
            // direction set.
            return;
    }
    UiEvents::Execute<MoveHandler>(selected, axis, &MoveHandler::OnMove);
}

}  // namespace Stage
