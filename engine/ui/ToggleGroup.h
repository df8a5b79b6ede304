#pragma once
// ToggleGroup: keeps at most one of its toggles on (radio buttons); with allowSwitchOff off,
// exactly one once any is on.

#include <vector>

#include "engine/core/Component.h"

namespace Stage {

class Toggle;

class ToggleGroup : public Component {
public:
    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }

    /// Called by toggles; a toggle registers itself when given the group.
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    /// Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle& toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff();
    const std::vector<Toggle*>& Toggles() const { return _toggles; }

protected:
    void OnTearDown() override;

private:
    std::vector<Toggle*> _toggles;  // toggles unregister themselves when torn down
    bool _allowSwitchOff = false;
};

}  // namespace Stage
