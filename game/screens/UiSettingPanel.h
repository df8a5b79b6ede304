#pragma once
// UiSettingPanel: the settings screen on the window layer, with the sound and vibration switches.
// Both settings live in the profile, so the saved profile carries them across restarts. It is
// made once and then hidden and shown; the switches' "on" marks always match the profile.

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/UiPanel.h"

namespace Mirel {

class UiSettingPanel : public TrellEngine::UI::UiPanel {
public:
    static constexpr const char* Path = "UI/UISetting/UiSettingPanel";

    /// "Btn_Sound" and "Btn_Shake"; each has a child "on", active while its setting is on.
    Stage::Ref<Stage::SceneObject> SoundBtn;
    Stage::Ref<Stage::SceneObject> ShakeBtn;

    void BtnClick(Stage::SceneObject* btn) override;

protected:
    void OnSetUp() override;

private:
    /// Shows the "on" child of `btn` exactly when `on`.
    static void SetMark(const Stage::Ref<Stage::SceneObject>& btn, bool on);
};

}  // namespace Mirel
