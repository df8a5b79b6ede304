/*
 * Keeps one relay component per scene object and turns the input events it receives into calls of
 * the matching slot, passing the owning object along. Each slot holds a single function, so
 * assigning a new one replaces the handler set before.
 */
#include "framework/scene/EventTriggerListener.h"

#include "engine/core/Errors.h"

namespace TrellEngine {

EventTriggerListener* EventTriggerListener::Get(Stage::SceneObject* o) {
    if (!o) throw Stage::NullReferenceError("EventTriggerListener.Get: the object is null");
    // Reusing the existing relay keeps the slots that earlier callers filled.
    if (auto* found = o->Get<EventTriggerListener>()) return found;
    return o->AddComponent<EventTriggerListener>();
}

void EventTriggerListener::Call(const VoidDelegate& slot) {
    // Copy first: the slot may replace itself while it runs.
    if (VoidDelegate call = slot) call(&Owner());
}

void EventTriggerListener::OnPointerClick(Stage::PointerEventData&) {
    Call(onClick);
}
void EventTriggerListener::OnPointerDown(Stage::PointerEventData&) {
    Call(onDown);
}
void EventTriggerListener::OnPointerUp(Stage::PointerEventData&) {
    Call(onUp);
}
void EventTriggerListener::OnPointerEnter(Stage::PointerEventData&) {
    Call(onEnter);
}
void EventTriggerListener::OnPointerExit(Stage::PointerEventData&) {
    Call(onExit);
}
void EventTriggerListener::OnSelect(Stage::BaseEventData&) {
    Call(onSelect);
}
void EventTriggerListener::OnUpdateSelected(Stage::BaseEventData&) {
    Call(onUpdateSelect);
}

void EventTriggerListener::OnDrag(Stage::PointerEventData& data) {
    // Copied before the call for the same reason as in Call, which cannot serve here because this
    // slot also takes the movement.
    if (DragDelegate call = onDrag) call(&Owner(), data.delta);
}

}  // namespace TrellEngine
