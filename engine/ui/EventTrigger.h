#pragma once
// EventTrigger: receives every kind of UI event on its object and runs the listeners registered
// for that kind. Subclasses may replace the handling of any kind by overriding its method.
// Note that, being a drag handler, it takes drags on its object (a scroll view above it no longer
// gets them), as any drag handler does.

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace Stage {

enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    InitializeDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Drop,
    Scroll,
    Select,
    Deselect,
    UpdateSelected,
    Move,
    Submit,
    Cancel,
};

class EventTrigger : public Component,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public InitializeDragHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public DropHandler,
                     public ScrollHandler,
                     public SelectHandler,
                     public DeselectHandler,
                     public UpdateSelectedHandler,
                     public MoveHandler,
                     public SubmitHandler,
                     public CancelHandler {
public:
    struct Entry {
        EventTriggerType type;
        /// Receives the event's data (cast to PointerEventData / AxisEventData by kind).
        UiEvent<BaseEventData&> callback;
    };

    /// The entries, in the order they run; several may share a kind.
    std::vector<Entry>& Triggers() { return _entries; }
    /// Adds an entry of that kind and returns it for its listeners.
    Entry& AddEntry(EventTriggerType type);

    void OnPointerEnter(PointerEventData& data) override { Run(EventTriggerType::PointerEnter, data); }
    void OnPointerExit(PointerEventData& data) override { Run(EventTriggerType::PointerExit, data); }
    void OnPointerDown(PointerEventData& data) override { Run(EventTriggerType::PointerDown, data); }
    void OnPointerUp(PointerEventData& data) override { Run(EventTriggerType::PointerUp, data); }
    void OnPointerClick(PointerEventData& data) override { Run(EventTriggerType::PointerClick, data); }
    void OnInitializeDrag(PointerEventData& data) override { Run(EventTriggerType::InitializeDrag, data); }
    void OnBeginDrag(PointerEventData& data) override { Run(EventTriggerType::BeginDrag, data); }
    void OnDrag(PointerEventData& data) override { Run(EventTriggerType::Drag, data); }
    void OnEndDrag(PointerEventData& data) override { Run(EventTriggerType::EndDrag, data); }
    void OnDrop(PointerEventData& data) override { Run(EventTriggerType::Drop, data); }
    void OnScroll(PointerEventData& data) override { Run(EventTriggerType::Scroll, data); }
    void OnSelect(BaseEventData& data) override { Run(EventTriggerType::Select, data); }
    void OnDeselect(BaseEventData& data) override { Run(EventTriggerType::Deselect, data); }
    void OnUpdateSelected(BaseEventData& data) override { Run(EventTriggerType::UpdateSelected, data); }
    void OnMove(AxisEventData& data) override { Run(EventTriggerType::Move, data); }
    void OnSubmit(BaseEventData& data) override { Run(EventTriggerType::Submit, data); }
    void OnCancel(BaseEventData& data) override { Run(EventTriggerType::Cancel, data); }

protected:
    void Run(EventTriggerType type, BaseEventData& data);

private:
    std::vector<Entry> _entries;
};

}  // namespace Stage
