/*
 * Offers one free item for a rewarded video and puts it on at once. Show picks the offer and keeps
 * its model in _shown; OnAfterFrame then hides or shows that model as other screens cover its
 * card. A finished video leads to TakeGift, which writes the profile before closing, because Hide
 * rebuilds the girl and the tofu from the ids stored there.
 */
#include "game/screens/UiChoosePanel.h"

#include "bridges/ADType.h"
#include "bridges/AdManager.h"
#include "engine/core/WhileLive.h"
#include "engine/ui/ElementProbe.h"
#include "engine/ui/UiRect.h"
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
    // Only the skin is tested: the tofu is offered whenever the skin is owned, so the caller must
    // make sure that one of the two is still missing.
    if (!SkinCatalogue::IsOwned(CommonDate::UserData.NnLockSkins, GiftId)) {
        TrRole->SetActive(true);
        _shown = TrRole;
    } else {
        IsTofu = true;
        TrDoufu->SetActive(true);
        _shown = TrDoufu;
    }
}

void UiChoosePanel::OnAfterFrame() {
    Stage::SceneObject* model = _shown.Get();
    if (!model || !Owner().ActiveInHierarchy()) return;
    // The model is a game template; the card it stands on is the spot to test.
    const Stage::UiRect* spot = nullptr;
    // Climbs from the model's own transform to the nearest ancestor that is a UiRect, since a game
    // template need not have one itself.
    for (const Stage::Transform* t = &model->GetTransform(); t && !spot; t = t->Parent())
        spot = dynamic_cast<const Stage::UiRect*>(t);
    if (!spot) return;
    const Stage::SceneObject* top =
        Stage::ElementProbe::TopmostAt(Stage::ElementProbe::CentreOnScreen(*spot));
    // Nothing at that point, this panel itself or one of its descendants all count as uncovered.
    const bool covered = top && top != &Owner() && !top->IsDescendantOf(Owner());
    // Equal values mean the state is wrong (active while covered, or hidden while clear), so
    // SetActive runs only on a change.
    if (model->ActiveSelf() == covered) model->SetActive(!covered);
}

void UiChoosePanel::Hide() {
    UiPanel::Hide();
    // With no model kept, OnAfterFrame returns early and cannot switch the offer back on.
    _shown = nullptr;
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
        // Without a ready video the click only plays its sound, and the offer stays open.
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
        // The ownership test keeps the id from entering the list twice; the item is put on either
        // way.
        if (!SkinCatalogue::IsOwned(data.NnLockToufus, GiftId)) data.NnLockToufus.push_back(GiftId);
        data.CurToufuId = GiftId;
    } else {
        if (!SkinCatalogue::IsOwned(data.NnLockSkins, GiftId)) data.NnLockSkins.push_back(GiftId);
        data.CurSkinId = GiftId;
    }
    CloseImmediate();
}

}  // namespace Mirel
