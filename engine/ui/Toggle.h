#pragma once
// Toggle: an on/off switch. A click flips it; its graphic (the check mark) shows while it is on;
// in a group, turning one on turns the others off.

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Stage {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    bool IsOn() const { return _isOn; }
    /// Changes the state and tells the listeners and the group (only when it changes). A group
    /// that does not allow switching off keeps its last toggle on.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);
    /// The graphic shown while on (faded in and out); may be empty.
    Graphic* CheckGraphic() const { return _graphic.Get(); }
    void SetCheckGraphic(Graphic* graphic);
    /// Fade time of the check graphic; 0 switches at once.
    float FadeDuration() const { return _fade; }
    void SetFadeDuration(float seconds) { _fade = seconds; }

    UiEvent<bool>& OnValueChanged() { return _onValueChanged; }

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;

    /// Template field access.
    Ref<ToggleGroup>& GroupRef() { return _group; }
    Ref<Graphic>& CheckGraphicRef() { return _graphic; }

protected:
    void OnSetUp() override;
    void OnTearDown() override;

private:
    void Set(bool on, bool notify);
    void ShowCheck(bool instant);

    bool _isOn = true;
    Ref<ToggleGroup> _group;
    Ref<Graphic> _graphic;
    float _fade = 0.1f;
    UiEvent<bool> _onValueChanged;
};

}  // namespace Stage
