/*
 * Holds an on/off state and keeps its group, check graphic and listeners in step with it. Clicks,
 * submits and both setters go through Set, which stores the state before it tells the group, then
 * starts the fade and calls the listeners last.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace Stage {

void Toggle::OnSetUp() {
    Selectable::OnSetUp();
    if (ToggleGroup* group = _group.Get()) {
        group->Register(*this);
        // A toggle that starts on must announce it, as Set would ignore a change to the same
        // state.
        if (_isOn) group->NotifyToggleOn(*this);
    }
    ShowCheck(true);
}

void Toggle::OnTearDown() {
    if (ToggleGroup* group = _group.Get()) group->Unregister(*this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaves the old group before joining the new one, so it is not registered in both.
    if (ToggleGroup* old = _group.Get()) old->Unregister(*this);
    _group = group;
    if (group) {
        group->Register(*this);
        if (_isOn) group->NotifyToggleOn(*this);
    }
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    _graphic = graphic;
    ShowCheck(true);
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (_isOn == on) return;
    ToggleGroup* group = _group.Get();
    // The last toggle on in a group that must keep one stays on.
    if (!on && group && !group->AllowSwitchOff() && group->ActiveToggles().size() <= 1 && IsSetUp()) return;
    _isOn = on;
    // Sent whatever `notify` says, since that flag silences only the listeners.
    if (on && group) group->NotifyToggleOn(*this);
    ShowCheck(false);
    if (notify) _onValueChanged.Invoke(on);
}

void Toggle::ShowCheck(bool instant) {
    if (Graphic* check = _graphic.Get()) check->CrossFadeAlpha(_isOn ? 1.0f : 0.0f, instant ? 0 : _fade);
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::OnSubmit(BaseEventData& data) {
    (void)data;
    if (IsInteractable()) SetIsOn(!_isOn);
}

}  // namespace Stage
