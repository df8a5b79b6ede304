/*
 * Connects the in-game screen to its template at set-up, then reacts to three inputs. A click on
 * the operating area goes on to the scene director as a jump, an "AddScore" event raises the score
 * and launches the floating points, and a "Fuhuo" event leads to the revive panel or to the end of
 * the game. The listeners are added in set-up and removed at tear-down. The score is kept here,
 * while the progress value and the game-over flag are read from shared state.
 */
#include "game/screens/UiPlayPanel.h"

#include <fmt/format.h>

#include <string>

#include "bridges/UMManager.h"
#include "engine/core/Transform.h"
#include "engine/core/WhileLive.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/EventControl.h"
#include "framework/log/Log.h"
#include "framework/scene/StageExtend.h"
#include "game/CommonDate.h"
#include "game/SceneMgr.h"
#include "game/screens/UiFuhuoPanel.h"

namespace Mirel {

using TrellEngine::EventControl;
using TrellEngine::StageExtend;

void UiPlayPanel::OnSetUp() {
    UiPanel::OnSetUp();
    Stage::SceneObject* self = &Owner();
    OperateObj = StageExtend::GetChildByName(self, "Obj_Operate");
    TrLevel = &StageExtend::GetChildByName(self, "Tr_Level")->GetTransform();
    CurLevelLab = StageExtend::GetTextByName(self, "Lab_CurLevel");
    NextLevelLab = StageExtend::GetTextByName(self, "Lab_NextLevel");
    ScoreLab = StageExtend::GetTextByName(self, "Lab_Score");
    ProgressImg = StageExtend::GetImageByName(self, "Img_Progress");
    TrFlowText = &StageExtend::GetChildByName(self, "Tr_FlowText")->GetTransform();
    FlowTextLab = StageExtend::GetTextByName(self, "Lab_FlowText");
    TapHintObj = StageExtend::GetChildByName(self, "Obj_TapHint");

    const std::int32_t mapId = CommonDate::UserData.MapId;
    if (CurLevelLab) CurLevelLab->SetText(std::to_string(mapId));
    // The sum is made in 64 bits, so a MapId of 2147483647 shows 2147483648 as the next level
    // instead of overflowing.
    if (NextLevelLab) NextLevelLab->SetText(std::to_string(static_cast<std::int64_t>(mapId) + 1));
    // The panel reads the mode once, here, so IsWujin has to be set before the panel is created.
    TrLevel->Owner().SetActive(!CommonDate::IsWujin);
    TrFlowText->Owner().SetActive(false);
    if (ProgressImg) ProgressImg->SetFillAmount(0);
    // Until a game has been played to its end, the screen says what a tap does; it breathes.
    if (CommonDate::UserData.PlayCount == 0) {
        TapHintObj->SetActive(true);
        // Loops without end between the template's scale and 1.08, 0.6 seconds each way, so
        // OnOperate has to kill it when the hint goes.
        Stage::Tween::LocalScale(TapHintObj->GetTransform(), 1.08f, 0.6f)
            .SetEase(Stage::Ease::InOutSine)
            .SetLoops(-1, Stage::LoopMode::Yoyo);
    }

    StageExtend::OnClick(OperateObj.Get(), Stage::WhileLive(this, [](UiPlayPanel& play, Stage::SceneObject*) {
                             play.OnOperate();
                         }));
    EventControl::AddListener(this, "Fuhuo", Stage::Delegate<>(this, &UiPlayPanel::FuhuoHandler));
    EventControl::AddListener(this, "AddScore", Stage::Delegate<std::int32_t>(this, &UiPlayPanel::AddScore));
    TrellEngine::UMManager::Event("PlayCount");
}

void UiPlayPanel::OnTearDown() {
    // Removal goes by owner and names no event, so this one call stands for both listeners added
    // in set-up.
    EventControl::RemvoeListener(this);
    UiPanel::OnTearDown();
}

void UiPlayPanel::OnOperate() {
    // Once the game is over a tap does nothing: no jump, and a hint still showing stays as it is.
    if (CommonDate::GameOver) return;
    if (Stage::SceneObject* hint = TapHintObj.Get(); hint && hint->ActiveSelf()) {
        Stage::Tween::KillTweensOf(hint->GetTransform());
        hint->SetActive(false);
    }
    TrellEngine::Log::Debug("跳跃");
    SceneMgr::Instance()->JumpHandler();
}

void UiPlayPanel::AddScore(std::int32_t score) {
    AddSaturating(Score, score);
    if (ScoreLab) ScoreLab->SetText(std::to_string(Score));
    Stage::Transform* flow = TrFlowText.Get();
    if (flow) {
        flow->Owner().SetActive(true);
        // Each landing starts its flight from the centre again, wherever an earlier one had got
        // to.
        flow->SetLocalPosition({0, 0, 0});
        // Formatted, not "+" + to_string: GCC 12 reports a false overlap for that in optimised builds.
        if (FlowTextLab) FlowTextLab->SetText(fmt::format("+{}", score));
        // The earlier flight keeps running: whichever ends first hides the text.
        Stage::Tween::LocalMove(*flow, {80, 24, 0}, FlowTime)
            .SetEase(Stage::Ease::OutCirc)
            .OnComplete(
                Stage::WhileLive(flow, [](Stage::Transform& live) { live.Owner().SetActive(false); }));
    }
    // The bar shows the director's progress as it stands when the event arrives; the points
    // themselves do not enter into it.
    if (ProgressImg) ProgressImg->SetFillAmount(SceneMgr::CurProgress);
}

void UiPlayPanel::FuhuoHandler() {
    if (IsFuhuo) {
        SceneMgr::Instance()->GameOver();
        return;
    }
    // The flag is never cleared here, so a second hit on the same panel takes the branch above.
    IsFuhuo = true;
    if (UiFuhuoPanel* revive = NewChildPanel<UiFuhuoPanel>(FuhuoPath, {})) revive->Show();
}

}  // namespace Mirel
