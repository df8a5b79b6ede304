#pragma once
// The interfaces a component implements to receive UI events, and the helpers that deliver them.
// A pointer event goes to the components of the object under the pointer that implement the
// handler; when it has none, to the nearest parent that has one (bubbling). Handlers run on the
// main thread inside the input dispatch phase; they may change the scene (destruction is deferred
// to the end of the frame as always).

#include <vector>

#include "engine/core/CallIns.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventData.h"

namespace Stage {

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    /// Sent to the object that took the down, wherever the pointer is now.
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    /// Up on the object that took the down, without a drag in between.
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class InitializeDragHandler {
public:
    virtual ~InitializeDragHandler() = default;
    /// At the down, on the object that would take a drag (before the threshold is passed).
    virtual void OnInitializeDrag(PointerEventData& data) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
class DropHandler {
public:
    virtual ~DropHandler() = default;
    /// On the object under the pointer when a drag ends there.
    virtual void OnDrop(PointerEventData& data) = 0;
};
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect(BaseEventData& data) = 0;
};
class DeselectHandler {
public:
    virtual ~DeselectHandler() = default;
    virtual void OnDeselect(BaseEventData& data) = 0;
};
class UpdateSelectedHandler {
public:
    virtual ~UpdateSelectedHandler() = default;
    /// Every frame, for the selected object.
    virtual void OnUpdateSelected(BaseEventData& data) = 0;
};
class MoveHandler {
public:
    virtual ~MoveHandler() = default;
    virtual void OnMove(AxisEventData& data) = 0;
};
class SubmitHandler {
public:
    virtual ~SubmitHandler() = default;
    virtual void OnSubmit(BaseEventData& data) = 0;
};
class CancelHandler {
public:
    virtual ~CancelHandler() = default;
    virtual void OnCancel(BaseEventData& data) = 0;
};

namespace UiEvents {

/// The active and enabled components of `object` that implement H, in component order.
template <class H>
std::vector<H*> HandlersOn(const SceneObject& object) {
    std::vector<H*> out;
    if (!object.ActiveInHierarchy()) return out;
    for (const auto& component : object.Components())
        if (auto* handler = dynamic_cast<H*>(component.get()); handler && component->IsActiveAndEnabled())
            out.push_back(handler);
    return out;
}

template <class H>
bool HasHandler(const SceneObject& object) {
    return !HandlersOn<H>(object).empty();
}

/// Sends the event to the handlers on `target` itself (no bubbling). False when it has none.
template <class H, class E>
bool Execute(SceneObject* target, E& data, void (H::*method)(E&)) {
    if (!IsLive(target)) return false;
    const std::vector<H*> handlers = HandlersOn<H>(*target);
    // Each handler is a call-in of its component: an error in one is logged and the rest run.
    for (H* handler : handlers)
        CallIns::Guard(dynamic_cast<Component&>(*handler), "pointer event",
                       [&] { (handler->*method)(data); });
    return !handlers.empty();
}

/// The object or its nearest ancestor with a handler of kind H, or null.
template <class H>
SceneObject* HandlerInParents(SceneObject* object) {
    for (SceneObject* o = object; o != nullptr; o = o->Parent())
        if (IsLive(o) && HasHandler<H>(*o)) return o;
    return nullptr;
}

/// Sends the event to the nearest object from `start` upward that handles it; returns that
/// object, or null when nothing on the way handles it.
template <class H, class E>
SceneObject* ExecuteInParents(SceneObject* start, E& data, void (H::*method)(E&)) {
    SceneObject* target = HandlerInParents<H>(start);
    if (target) Execute<H>(target, data, method);
    return target;
}

}  // namespace UiEvents
}  // namespace Stage
