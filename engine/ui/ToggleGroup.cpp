/*
 * Keeps a list of raw toggle pointers without duplicates and switches the other toggles off when
 * one comes on.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace Stage {

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(_toggles.begin(), _toggles.end(), &toggle) == _toggles.end()) _toggles.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase(_toggles, &toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    // Iterates over a copy, so a toggle whose change ends up calling Register or Unregister cannot
    // invalidate the loop's iterators.
    const std::vector<Toggle*> toggles = _toggles;
    for (Toggle* other : toggles)
        if (other != &toggle && other->IsOn()) other->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(_toggles.begin(), _toggles.end(), [](const Toggle* t) { return t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : _toggles)
        if (t->IsOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff() {
    // Switching off is allowed while the loop runs, so AllowSwitchOff answers true to a toggle
    // that asks; the earlier setting returns afterwards.
    const bool allowed = _allowSwitchOff;
    _allowSwitchOff = true;
    const std::vector<Toggle*> toggles = _toggles;
    for (Toggle* t : toggles) t->SetIsOn(false);
    _allowSwitchOff = allowed;
}

void ToggleGroup::OnTearDown() {
    const std::vector<Toggle*> toggles = _toggles;
    for (Toggle* t : toggles) t->SetGroup(nullptr);
    _toggles.clear();
}

}  // namespace Stage
