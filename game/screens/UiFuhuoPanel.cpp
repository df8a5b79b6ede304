/*
 * Resolves a hit in one of two ways: the close button ends the game, a watched video continues it.
 * OnSetUp holds the close button back for CloseDelay and, in endless mode, compares the girl's
 * level with the saved record. Both ways out tell SceneMgr first and close the panel after that.
 */
#include "game/screens/UiFuhuoPanel.h"

#include <fmt/format.h>

#include "bridges/ADType.h"
#include "bridges/AdManager.h"
#include "engine/core/WhileLive.h"
#include "engine/ui/Text.h"
#include "framework/localisation/MulLanguage.h"
#include "framework/log/Log.h"
#include "framework/scene/StageExtend.h"
#include "framework/sound/SSoundManager.h"
#include "game/ClipsManager.h"
#include "game/CommonDate.h"
#include "game/Girl.h"
#include "game/SceneMgr.h"

namespace Mirel {

using TrellEngine::MulLanguage;
using TrellEngine::StageExtend;

std::string UiFuhuoPanel::EndlessContent(std::int32_t level, std::int32_t record) {
    // Level 7 against record 10 reports a gap of 3. A tie has no gap left to report, so 10 against
    // 10 takes the second text and shows 10, and 12 against 10 shows 12. That text prints the
    // level, because the profile's record is raised only later, by the result screen.
    if (level < record)
        return fmt::format(
            fmt::runtime(MulLanguage::GetStr(
                {"巨打破记录仅差{0}层", "Only record {0} layers apart", "巨人は{0}床だけで記録を破ります"})),
            record - level);
    return fmt::format(
        fmt::runtime(MulLanguage::GetStr(
            {"最新历史记录：{0}层", "Latest historical record: {0} layer", "最新の履歴レコード：{0} 床"})),
        level);
}

void UiFuhuoPanel::OnSetUp() {
    UiPanel::OnSetUp();
    Stage::SceneObject* self = &Owner();
    CloseBtn = StageExtend::GetChildByName(self, "Btn_Close");
    ContentLab = StageExtend::GetTextByName(self, "Lab_Content");
    CloseBtn->SetActive(false);
    StageExtend::Invoke(self, CloseDelay, Stage::WhileLive(CloseBtn.Get(), [](Stage::SceneObject& close) {
                            close.SetActive(true);
                        }));
    if (CommonDate::IsWujin && ContentLab) {
        // Without a girl in the scene the level counts as 0.
        const Girl* girl = SceneMgr::Instance()->GirlScript.Get();
        const std::int32_t level = girl ? girl->Level : 0;
        ContentLab->Owner().SetActive(true);
        ContentLab->SetText(EndlessContent(level, CommonDate::UserData.Record));
    }
}

void UiFuhuoPanel::BtnClick(Stage::SceneObject* btn) {
    UiPanel::BtnClick(btn);
    TrellEngine::Log::Debug(btn->Name());
    TrellEngine::SSoundManager::PlayOnce(ClipsManager::BtnClip);
    if (btn->Name() == "Btn_Close") {
        SceneMgr::Instance()->GameOver();
        CloseImmediate();
    } else if (btn->Name() == "Btn_Ad") {
        TrellEngine::AdManager* ads = TrellEngine::AdManager::Instance();
        // With no video ready the panel stays open, so the player can tap again or leave by the
        // close button.
        if (!ads->IsReady(TrellEngine::ADType::RewardVideo)) return;
        ads->ShowAd(TrellEngine::ADType::RewardVideo,
                    Stage::WhileLive(this, [](UiFuhuoPanel& fuhuo) { fuhuo.OnRewarded(); }));
    }
}

void UiFuhuoPanel::OnRewarded() {
    SceneMgr::Instance()->FuhuoHandler();
    CloseImmediate();
}

}  // namespace Mirel
