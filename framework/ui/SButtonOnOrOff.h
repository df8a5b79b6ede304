#pragma once
// SButtonOnOrOff: a button that flips between its "on" child and its "off" child on every click.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace TrellEngine::UI {

class SButtonOnOrOff : public Stage::Component {
public:
    Stage::Ref<Stage::Button> Btn;
    /// The direct child "ON", else "On", else "on"; "OFF"/"Off"/"off" likewise.
    Stage::Ref<Stage::SceneObject> OnObj;
    Stage::Ref<Stage::SceneObject> OffObj;
    /// The state; the template's value is the initial one.
    bool On = true;

    /// Shows the on child and hides the off child for true, the reverse for false.
    void Active(bool state);
    /// Flips the state.
    void BtnClick();

protected:
    void OnSetUp() override;
};

}  // namespace TrellEngine::UI
