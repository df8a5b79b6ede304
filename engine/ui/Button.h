#pragma once
// Button: a selectable that reports clicks (pointer click, or submit while selected) to its
// listeners.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Stage {

class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    /// Listeners run inside the input dispatch phase; they may show, hide or destroy objects,
    /// including the button itself.
    UiEvent<>& OnClick() { return _onClick; }
    /// Clicks the button as a pointer would (nothing when it is not interactable).
    void Press();

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;

private:
    UiEvent<> _onClick;
};

}  // namespace Stage
