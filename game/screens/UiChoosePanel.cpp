#include "game/screens/UiChoosePanel.h"

#include "bridges/ADType.h"
#include "bridges/AdManager.h"
#include "engine/core/WhileLive.h"
#include "framework/log/Log.h"
#include "framework/scene/StageExtend.h"
#include "framework/sound/SSoundManager.h"
#include "game/ClipsManager.h"
#include "game/CommonDate.h"
#include "game/SceneMgr.h"
#include "game/screens/SkinCatalogue.h"
#include "game/screens/UiUnLockPanel.h"

namespace Mirel {

using TrellEngine::Log;
using TrellEngine::StageExtend;

void UiChoosePanel::OnSetUp() {
    UiPanel::OnSetUp();
    TrRole = StageExtend::GetChildByName(&Owner(), "TrRole");
    TrDoufu = StageExtend::GetChildByName(&Owner(), "TrDoufu");
    // The offers are game templates nested in the screen: the UI camera draws only its own layer.
    UiUnLockPanel::SetChildLayer(TrRole.Get(), UiUnLockPanel::UiLayer);
    UiUnLockPanel::SetChildLayer(TrDoufu.Get(), UiUnLockPanel::UiLayer);
    TrRole->SetActive(false);
    TrDoufu->SetActive(false);
}

void UiChoosePanel::Show() {
    UiPanel::Show();
    if (!SkinCatalogue::IsOwned(CommonDate::UserData.NnLockSkins, GiftId)) {
        TrRole->SetActive(true);
    } else {
        IsTofu = true;
        TrDoufu->SetActive(true);
    }
}

void UiChoosePanel::Hide() {
    UiPanel::Hide();
    SceneMgr* director = SceneMgr::Instance();
    director->ChangeRole(CommonDate::UserData.CurSkinId);
    director->ChangeDoufu(CommonDate::UserData.CurToufuId);
}

void UiChoosePanel::BtnClick(Stage::SceneObject* btn) {
    UiPanel::BtnClick(btn);
    const std::string& name = btn->Name();
    Log::Debug(name);
    TrellEngine::SSoundManager::PlayOnce(ClipsManager::BtnClip);
    if (name == "Btn_Ad") {
        TrellEngine::AdManager* ads = TrellEngine::AdManager::Instance();
        if (!ads->IsReady(TrellEngine::ADType::RewardVideo)) return;
        ads->ShowAd(TrellEngine::ADType::RewardVideo,
                    Stage::WhileLive(this, [](UiChoosePanel& choose) { choose.TakeGift(); }));
    } else if (name == "Btn_Close") {
        CloseImmediate();
    }
}

void UiChoosePanel::TakeGift() {
    UserData& data = CommonDate::UserData;
    if (IsTofu) {
        if (!SkinCatalogue::IsOwned(data.NnLockToufus, GiftId)) data.NnLockToufus.push_back(GiftId);
        data.CurToufuId = GiftId;
    } else {
        if (!SkinCatalogue::IsOwned(data.NnLockSkins, GiftId)) data.NnLockSkins.push_back(GiftId);
        data.CurSkinId = GiftId;
    }
    CloseImmediate();
}

}  // namespace Mirel
