/*
 * Turns pointer and selection events into three flags, derives one state from them and shows that
 * state on a target graphic. The event handlers and setters change their field first and then call
 * UpdateTransition, which asks CurrentState afresh and applies the tint or picture. Changes of
 * set-up apply at once, while changes caused by events may fade. Selection itself belongs to the
 * event system: Select only asks for it, and the flag follows in OnSelect and OnDeselect.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace Stage {

void Selectable::OnSetUp() {
    // A target already set from a template is kept; only an empty one falls back to the graphic on
    // this object.
    if (!_target) _target = Owner().Get<Graphic>();
    UpdateTransition(true);
}

void Selectable::OnEnable() {
    UpdateTransition(true);
}

void Selectable::OnDisable() {
    // Hover and press are dropped so that the widget doesn't come back still lit or pressed.
    // Selection is kept, as it changes only through OnSelect and OnDeselect.
    _hovered = false;
    _pressed = false;
    UpdateTransition(true);
}

void Selectable::SetInteractable(bool interactable) {
    if (_interactable == interactable) return;
    _interactable = interactable;
    if (!interactable) {
        _pressed = false;
        // A widget that ignores input must not hold the selection, but another object's selection
        // is left alone. Hover is kept, so a widget made interactable again under the pointer is
        // highlighted at once.
        if (EventSystem* system = EventSystem::Current(); system && system->SelectedObject() == &Owner())
            system->SetSelectedObject(nullptr);
    }
    UpdateTransition(false);
}

bool Selectable::IsInteractable() const {
    return _interactable && Owner().ActiveInHierarchy();
}

void Selectable::SetTransition(Transition transition) {
    if (_transition == transition) return;
    // Undo the old transition's look before the new one takes over.
    if (Graphic* target = _target.Get()) {
        // UpdateTransition does nothing for Transition::None, so a tint or override picture left
        // here would stay on the graphic.
        if (_transition == Transition::ColorTint) target->CrossFadeColor(Color::White(), 0);
        if (auto* image = dynamic_cast<Image*>(target); image && _transition == Transition::PictureSwap)
            image->SetOverridePicture(nullptr);
    }
    _transition = transition;
    UpdateTransition(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
    _colors = colors;
    UpdateTransition(true);
}

void Selectable::SetPictures(const PictureState& pictures) {
    _pictures = pictures;
    UpdateTransition(true);
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _target = graphic;
    UpdateTransition(true);
}

Image* Selectable::GetImage() const {
    return dynamic_cast<Image*>(_target.Get());
}

// The order of the tests sets the priority: disabled, pressed, highlighted, selected, normal. A
// selected widget under the pointer therefore shows as highlighted, and goes back to selected when
// the pointer leaves.
SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    // IsPressed needs hover as well, so dragging off a held widget lifts its pressed look and
    // dragging back on restores it.
    if (IsPressed()) return SelectionState::Pressed;
    if (_selected && !_hovered) return SelectionState::Selected;
    if (_hovered) return SelectionState::Highlighted;
    if (_selected) return SelectionState::Selected;
    return SelectionState::Normal;
}

void Selectable::Select() {
    EventSystem* system = EventSystem::Current();
    // Skipped while a selection change is already under way, so that one isn't started inside
    // another.
    if (system == nullptr || system->AlreadySelecting()) return;
    system->SetSelectedObject(&Owner());
}

Color Selectable::StateColor(SelectionState state) const {
    Color c = _colors.normal;
    switch (state) {
        case SelectionState::Highlighted:
            c = _colors.highlighted;
            break;
        case SelectionState::Pressed:
            c = _colors.pressed;
            break;
        case SelectionState::Selected:
            c = _colors.selected;
            break;
        case SelectionState::Disabled:
            c = _colors.disabled;
            break;
        case SelectionState::Normal:
            break;
    }
    const float m = _colors.colorMultiplier;
    // The multiplier works on alpha too, and each channel is capped at 1: 0.78 with a multiplier
    // of 1.5 would be 1.17 and becomes 1.
    return {std::min(1.0f, c.r * m), std::min(1.0f, c.g * m), std::min(1.0f, c.b * m),
            std::min(1.0f, c.a * m)};
}

void Selectable::ShowPicture(const std::shared_ptr<Picture>& picture) {
    // A target that isn't an Image is left as it is, so a picture swap shows nothing on other
    // graphics.
    if (Image* image = GetImage()) image->SetOverridePicture(picture);
}

void Selectable::UpdateTransition(bool instant) {
    Graphic* target = _target.Get();
    if (target == nullptr) return;
    const SelectionState state = CurrentState();
    switch (_transition) {
        case Transition::ColorTint:
            target->CrossFadeColor(StateColor(state), instant ? 0 : _colors.fadeDuration);
            break;
        case Transition::PictureSwap:
            switch (state) {
                case SelectionState::Highlighted:
                    ShowPicture(_pictures.highlighted);
                    break;
                case SelectionState::Pressed:
                    ShowPicture(_pictures.pressed);
                    break;
                case SelectionState::Selected:
                    ShowPicture(_pictures.selected);
                    break;
                case SelectionState::Disabled:
                    ShowPicture(_pictures.disabled);
                    break;
                case SelectionState::Normal:
                    // Normal has no picture of its own; null removes the override.
                    ShowPicture(nullptr);
                    break;
            }
            break;
        case Transition::None:
            break;
    }
}

void Selectable::OnPointerEnter(PointerEventData& data) {
    (void)data;
    // Recorded even when the widget is not interactable; CurrentState reports disabled first, so
    // the look doesn't change.
    _hovered = true;
    UpdateTransition(false);
}

void Selectable::OnPointerExit(PointerEventData& data) {
    (void)data;
    _hovered = false;
    UpdateTransition(false);
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    // Selection is requested before the press is recorded, so the refresh below shows the final
    // state with both in place.
    Select();
    _pressed = true;
    UpdateTransition(false);
}

void Selectable::OnPointerUp(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    // Interactability isn't checked here, so a release clears the press even if the widget was
    // turned off while held.
    _pressed = false;
    UpdateTransition(false);
}

void Selectable::OnSelect(BaseEventData& data) {
    (void)data;
    _selected = true;
    UpdateTransition(false);
}

void Selectable::OnDeselect(BaseEventData& data) {
    (void)data;
    _selected = false;
    UpdateTransition(false);
}

}  // namespace Stage
