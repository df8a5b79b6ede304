/*
 * Turns a finished game into profile changes, result texts and a payout. Set-up takes the score
 * and level from the girl, then branches on the mode: endless play compares the level with the
 * record, level play reports the outcome and moves MapId on after a win. Both buttons end in
 * Leave, which may announce the coins as an event, then closes the panel, brings up the menu and
 * resets the scene. Coin is fixed in set-up and is the base of either payout.
 */
#include "game/screens/UiResultPanel.h"

#include <fmt/format.h>

#include "bridges/ADType.h"
#include "bridges/AdManager.h"
#include "bridges/UMManager.h"
#include "engine/core/WhileLive.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/events/EventControl.h"
#include "framework/localisation/MulLanguage.h"
#include "framework/log/Log.h"
#include "framework/scene/StageExtend.h"
#include "framework/sound/SSoundManager.h"
#include "framework/ui/PanelRoot.h"
#include "game/ClipsManager.h"
#include "game/CommonDate.h"
#include "game/Girl.h"
#include "game/SceneMgr.h"
#include "game/screens/UiMenuPanel.h"

namespace Mirel {

using TrellEngine::MulLanguage;
using TrellEngine::StageExtend;

namespace {

// The pattern is known only at run time, hence fmt::runtime, which gives up the compile-time
// check. Each translation must therefore be a valid pattern that uses no argument but {0}, or fmt
// throws when the text is shown.
std::string Filled(const std::vector<std::string>& texts, std::int32_t value) {
    return fmt::format(fmt::runtime(MulLanguage::GetStr(texts)), value);
}

/// Shows the window layer's menu and resets the scene for it.
void BackToMenu() {
    if (TrellEngine::UI::UiPanel* win = TrellEngine::UI::PanelRoot::WinPanel.Get()) {
        if (UiMenuPanel* menu = win->NewChildPanel<UiMenuPanel>(UiResultPanel::MenuPath, {}))
            menu->Show();
        else
            TrellEngine::Log::Warning("UiResultPanel: no menu to return to");
    }
    // Runs even when no menu could be shown, so the scene is reset in either case.
    SceneMgr::Instance()->GoMenu();
}

}  // namespace

// A label that is missing is skipped, so the callers need no test of their own.
void UiResultPanel::SetText(const Stage::Ref<Stage::Text>& label, const std::string& text) {
    if (Stage::Text* live = label.Get()) live->SetText(text);
}

void UiResultPanel::OnSetUp() {
    UiPanel::OnSetUp();
    Stage::SceneObject* self = &Owner();
    CoinLab = StageExtend::GetTextByName(self, "Lab_Coin");
    ContentLab = StageExtend::GetTextByName(self, "Lab_Content");
    AdLab = StageExtend::GetTextByName(self, "Lab_Ad");
    TitleLab = StageExtend::GetTextByName(self, "Lab_Title");

    // The play screen shows its tap hint while this count is 0, so the hint is gone from the next
    // game on.
    AddSaturating(CommonDate::UserData.PlayCount, 1);
    // Without a girl the score and the level both count as 0, which also leads into the no-payout
    // layout below.
    const Girl* girl = SceneMgr::Instance()->GirlScript.Get();
    Coin = girl ? girl->Score : 0;
    SetText(CoinLab, std::to_string(Coin));
    // Nothing to double or to receive: no button pretends to pay, and the way home takes its place.
    if (Coin <= 0) {
        Stage::SceneObject* ad = StageExtend::GetChildByName(self, "Btn_Ad");
        ad->SetActive(false);
        // Anchored positions are relative to each button's anchors, so the two land on the same
        // spot only if their anchors match in the template.
        if (Stage::UiRect* home =
                StageExtend::GetRectTransform(StageExtend::GetChildByName(self, "Btn_Menu")))
            if (const Stage::UiRect* offer = StageExtend::GetRectTransform(ad))
                home->SetAnchoredPosition(offer->AnchoredPosition());
    }
    if (CommonDate::IsWujin)
        SetUpEndless(girl ? girl->Level : 0);
    else
        SetUpLevel();
    TrellEngine::UMManager::Event("PlayCount");
}

void UiResultPanel::SetUpEndless(std::int32_t level) {
    SetText(TitleLab, MulLanguage::GetStr({"游戏结束", "Game Over", "ゲームオーバー"}));
    SetText(AdLab, MulLanguage::GetStr({"领取奖励", "Receive", "受賞"}));
    // A reference, so raising it writes the profile. Only a strictly higher level counts: with a
    // record of 12, level 12 shows the old record and level 13 becomes the new one.
    std::int32_t& record = CommonDate::UserData.Record;
    if (record < level) {
        record = level;
        SetText(ContentLab, Filled({"最新历史记录：{0}层", "Latest historical record: {0} layer",
                                    "最新の履歴レコード：{0} 床"},
                                   record));
    } else {
        SetText(ContentLab, Filled({"历史记录：{0}层", "History record: {0} layer", "履歴：{0} 床"}, record));
    }
}

void UiResultPanel::SetUpLevel() {
    SetText(AdLab, MulLanguage::GetStr({"双倍领取", "Double", "ダブルアワード"}));
    std::int32_t& mapId = CommonDate::UserData.MapId;
    // Worked out before a win raises mapId, so the figure belongs to the level just played. Level
    // 5 gives 5 - 2 + 10 = 13%, while level 6 would give 16%.
    SetText(ContentLab, Filled({"超越了{0}%的小伙伴", "More than {0}% of friends", "友達の{0}%以上"},
                               FriendsPercent(mapId)));
    if (CommonDate::IsWin) {
        SetText(TitleLab, MulLanguage::GetStr({"闯关胜利", "Victory", "勝利"}));
        AddSaturating(mapId, 1);
    } else {
        SetText(TitleLab, MulLanguage::GetStr({"闯关失败", "Failed", "失敗"}));
        LookLost();
    }
    // A won and a lost level differ at a glance: a burst over the card, or a dizzy tofu on it.
    ShowEmblem(CommonDate::IsWin ? "Img_Won" : "Img_Lost");
}

// Called for a loss only, so a win keeps the template's colours; a missing picture or title is
// skipped.
void UiResultPanel::LookLost() {
    Stage::SceneObject* self = &Owner();
    if (Stage::Image* card = StageExtend::GetImageByName(self, "Card")) card->SetColor(LostCard);
    if (Stage::Image* dim = StageExtend::GetImageByName(self, "Dim")) dim->SetColor(LostDim);
    if (Stage::Text* title = TitleLab.Get()) title->SetColor(LostTitle);
}

void UiResultPanel::ShowEmblem(const char* name) {
    if (Stage::SceneObject* emblem = StageExtend::GetChildByName(&Owner(), name)) emblem->SetActive(true);
}

void UiResultPanel::BtnClick(Stage::SceneObject* btn) {
    UiPanel::BtnClick(btn);
    TrellEngine::Log::Debug(btn->Name());
    TrellEngine::SSoundManager::PlayOnce(ClipsManager::BtnClip);
    if (btn->Name() == "Btn_Menu") {
        // Going home pays only in level mode. With a score of 30 this button pays 30 there and
        // nothing in endless mode, while the video pays 60 in level mode and 30 in endless mode.
        Leave(!CommonDate::IsWujin, Coin);
    } else if (btn->Name() == "Btn_Ad") {
        TrellEngine::AdManager* ads = TrellEngine::AdManager::Instance();
        // With no video ready the press has no further effect and the panel stays open, so the
        // player can still go home.
        if (!ads->IsReady(TrellEngine::ADType::RewardVideo)) return;
        ads->ShowAd(TrellEngine::ADType::RewardVideo, Stage::WhileLive(this, [](UiResultPanel& result) {
                        std::int32_t coins = result.Coin;
                        if (!CommonDate::IsWujin) AddSaturating(coins, result.Coin);  // the doubled payout
                        result.Leave(true, coins);
                    }));
    }
}

void UiResultPanel::Leave(bool pay, std::int32_t coins) {
    // The event is sent first, while the panel that is its sender is still open. After the close
    // only BackToMenu runs, a free function that uses no member of this panel.
    if (pay) TrellEngine::EventControl::Dispatch(this, "AddCoin", coins);
    CloseImmediate();
    BackToMenu();
}

}  // namespace Mirel
