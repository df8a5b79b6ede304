/*
 * Sends left clicks and submits through Press, which invokes the listeners only while the button
 * is interactable.
 */
#include "engine/ui/Button.h"

namespace Stage {

void Button::Press() {
    if (!IsInteractable()) return;
    _onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData& data) {
    (void)data;
    Press();
}

}  // namespace Stage
