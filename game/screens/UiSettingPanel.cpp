/*
 * Flips the sound and vibration settings in the profile and passes each new value to its manager
 * and to its button's mark. The marks are first set from the profile at set-up.
 */
#include "game/screens/UiSettingPanel.h"

#include "bridges/SDKManager.h"
#include "framework/log/Log.h"
#include "framework/scene/StageExtend.h"
#include "framework/sound/SSoundManager.h"
#include "game/ClipsManager.h"
#include "game/CommonDate.h"

namespace Mirel {

using TrellEngine::StageExtend;

void UiSettingPanel::OnSetUp() {
    UiPanel::OnSetUp();
    Stage::SceneObject* self = &Owner();
    SoundBtn = StageExtend::GetChildByName(self, "Btn_Sound");
    ShakeBtn = StageExtend::GetChildByName(self, "Btn_Shake");
    SetMark(SoundBtn, CommonDate::UserData.IsSound);
    SetMark(ShakeBtn, CommonDate::UserData.IsShake);
}

void UiSettingPanel::BtnClick(Stage::SceneObject* btn) {
    UiPanel::BtnClick(btn);
    const std::string& name = btn->Name();
    TrellEngine::Log::Debug(name);
    // The click sounds at the old volume; the switch then applies to it as it goes on playing.
    TrellEngine::SSoundManager::PlayOnce(ClipsManager::BtnClip);
    UserData& data = CommonDate::UserData;
    if (name == "Btn_Close") {
        // The panel is only hidden, so it can be shown again without another set-up.
        Hide();
    } else if (name == "Btn_Sound") {
        // The profile changes first, and the sound manager and the mark then read it, so all three
        // agree.
        data.IsSound = !data.IsSound;
        TrellEngine::SSoundManager::AllSoundActive(data.IsSound);
        SetMark(SoundBtn, data.IsSound);
    } else if (name == "Btn_Shake") {
        data.IsShake = !data.IsShake;
        TrellEngine::SDKManager::IsVibrate = data.IsShake;
        SetMark(ShakeBtn, data.IsShake);
    }
}

void UiSettingPanel::SetMark(const Stage::Ref<Stage::SceneObject>& btn, bool on) {
    // A missing button is skipped, but a live one must have the "on" child.
    if (Stage::SceneObject* live = btn.Get()) StageExtend::GetChildByName(live, "on")->SetActive(on);
}

}  // namespace Mirel
