#pragma once
// EventTriggerListener: the pointer-event relay behind StageExtend.OnClick and friends. One slot
// per pointer event kind, each called with the relay's scene object (drag also with the pointer's
// movement); an empty slot ignores its event. The event-trigger entries it inherits are not run.

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventTrigger.h"

namespace TrellEngine {

class EventTriggerListener : public Stage::EventTrigger {
public:
    using VoidDelegate = std::function<void(Stage::SceneObject*)>;
    using DragDelegate = std::function<void(Stage::SceneObject*, Stage::Vec2)>;

    /// The relay of `o`, added when it has none (so an element has at most one). Raises
    /// NullReferenceError for a null object.
    static EventTriggerListener* Get(Stage::SceneObject* o);

    /// Slots run inside the input dispatch phase; they may show, hide or destroy objects.
    VoidDelegate onClick;
    VoidDelegate onDown;
    VoidDelegate onUp;
    VoidDelegate onEnter;
    VoidDelegate onExit;
    VoidDelegate onSelect;
    VoidDelegate onUpdateSelect;
    DragDelegate onDrag;

    void OnPointerClick(Stage::PointerEventData& data) override;
    void OnPointerDown(Stage::PointerEventData& data) override;
    void OnPointerUp(Stage::PointerEventData& data) override;
    void OnPointerEnter(Stage::PointerEventData& data) override;
    void OnPointerExit(Stage::PointerEventData& data) override;
    void OnSelect(Stage::BaseEventData& data) override;
    void OnUpdateSelected(Stage::BaseEventData& data) override;
    void OnDrag(Stage::PointerEventData& data) override;

private:
    void Call(const VoidDelegate& slot);
};

}  // namespace TrellEngine
