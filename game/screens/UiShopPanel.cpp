/*
 * Keeps the shop's lists and labels in step with the profile, and changes the profile on a
 * selection, a purchase or a video reward. Item clicks are bound once in set-up, where each item
 * is named after its index; that name is later read back as the skin or tofu id. Show returns the
 * panel to one starting state, and Hide hands the current choice to the scene. Cost follows the
 * number of items owned on the active tab, so it is worked out again on a tab change and after a
 * purchase.
 */
#include "game/screens/UiShopPanel.h"

#include <charconv>
#include <string>
#include <vector>

#include "bridges/ADType.h"
#include "bridges/AdManager.h"
#include "engine/core/Random.h"
#include "engine/core/WhileLive.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/log/Log.h"
#include "framework/scene/StageExtend.h"
#include "framework/sound/SSoundManager.h"
#include "framework/ui/PanelRoot.h"
#include "game/ClipsManager.h"
#include "game/CoinCredits.h"
#include "game/CommonDate.h"
#include "game/SceneMgr.h"
#include "game/screens/SkinCatalogue.h"
#include "game/screens/UiMenuPanel.h"
#include "game/screens/UiUnLockPanel.h"

namespace Mirel {

using TrellEngine::Log;
using TrellEngine::StageExtend;

namespace {

// The child index doubles as the item id, and the walk stops at the shorter of the two: with a
// count of 8 and 6 children, ids 0 to 5 are refreshed. Owned icons turn white and the others keep
// the colour they have. Nothing here tints an icon back, which fits a list of owned items that
// this panel only adds to.
void RefreshItems(Stage::Transform* list, std::int32_t count, std::int32_t current,
                  const std::vector<std::int32_t>& owned) {
    if (!list) return;
    for (std::int32_t i = 0; i < count && static_cast<std::size_t>(i) < list->ChildCount(); ++i) {
        Stage::Transform* item = list->Child(static_cast<std::size_t>(i));
        Stage::SceneObject* mark = StageExtend::GetChildByName(&item->Owner(), "ChooseImg");
        // Clearing each mark first removes the one left on the previous choice, so at most one
        // item stays marked.
        mark->SetActive(false);
        if (i == current) mark->SetActive(true);
        if (SkinCatalogue::IsOwned(owned, i))
            if (Stage::Image* icon = StageExtend::GetImageByName(item, "IconImg"))
                icon->SetColor(Stage::Color::White());
    }
}

}  // namespace

void UiShopPanel::OnSetUp() {
    UiPanel::OnSetUp();
    Stage::SceneObject* self = &Owner();
    SkinBtn = StageExtend::GetChildByName(self, "Btn_Skin");
    ToufuBtn = StageExtend::GetChildByName(self, "Btn_Toufu");
    CoinAnim = StageExtend::GetChildByName(self, "CoinAnim");
    TrSkinItems = &StageExtend::GetChildByName(self, "SkinItems")->GetTransform();
    TrToufuItems = &StageExtend::GetChildByName(self, "ToufuItems")->GetTransform();
    CostLab = StageExtend::GetTextByName(self, "Lab_Cost");
    CoinLab = StageExtend::GetTextByName(self, "Lab_Coin");
    if (const Stage::Text* cost = CostLab.Get()) {
        // Taken before any shake can move or tint the label, because RestCost and ShakeCost treat
        // these values as the resting state.
        _costAt = cost->Owner().GetTransform().LocalPosition();
        _costColor = cost->GetColor();
    }
    BindItems(TrSkinItems.Get(), true);
    BindItems(TrToufuItems.Get(), false);
}

void UiShopPanel::BindItems(Stage::Transform* list, bool isSkin) {
    for (std::size_t i = 0; i < list->ChildCount(); ++i) {
        Stage::SceneObject* item = &list->Child(i)->Owner();
        // ItemClicked parses this name back into the id, so items must not be renamed afterwards,
        // and their order in the template decides which id each one stands for.
        item->SetName(std::to_string(i));
        // isSkin is captured per list, so a click knows its own list without asking which tab is
        // active.
        StageExtend::OnClick(item,
                             Stage::WhileLive(this, [isSkin](UiShopPanel& shop, Stage::SceneObject* clicked) {
                                 shop.ItemClicked(clicked, isSkin);
                             }));
    }
}

void UiShopPanel::Show() {
    UiPanel::Show();
    // SetTab draws the tab from its argument but does not write IsSkin, so the two are set
    // together. If they differed, Purchase would charge one tab's price for an item of the other.
    IsSkin = true;
    SetTab(true);
    RefreshSkinItems();
    RefreshToufuItems();
    ShowCoin();
    // A shake may have been under way when the shop was last hidden, so the price is put back to
    // its resting place and colour.
    RestCost();
}

void UiShopPanel::Hide() {
    UiPanel::Hide();
    SceneMgr* director = SceneMgr::Instance();
    // Choosing an item only writes the profile; the scene catches up here, on every hide, whether
    // or not the choice changed.
    director->ChangeRole(CommonDate::UserData.CurSkinId);
    director->ChangeDoufu(CommonDate::UserData.CurToufuId);
}

void UiShopPanel::SetTab(bool isSkin) {
    StageExtend::GetChildByName(SkinBtn.Get(), "ChooseImg")->SetActive(isSkin);
    StageExtend::GetChildByName(ToufuBtn.Get(), "ChooseImg")->SetActive(!isSkin);
    TrSkinItems->Owner().SetActive(isSkin);
    TrToufuItems->Owner().SetActive(!isSkin);
    const auto& owned = isSkin ? CommonDate::UserData.NnLockSkins : CommonDate::UserData.NnLockToufus;
    // The price depends on how many items of this kind are owned, not on which ones, so the two
    // tabs can ask different prices.
    Cost = SkinCatalogue::Price(owned.size());
    ShowCost();
}

void UiShopPanel::RefreshSkinItems() {
    RefreshItems(TrSkinItems.Get(), CommonDate::SkinMax, CommonDate::UserData.CurSkinId,
                 CommonDate::UserData.NnLockSkins);
}

void UiShopPanel::RefreshToufuItems() {
    RefreshItems(TrToufuItems.Get(), CommonDate::DoufuMax, CommonDate::UserData.CurToufuId,
                 CommonDate::UserData.NnLockToufus);
}

void UiShopPanel::ItemClicked(Stage::SceneObject* item, bool isSkin) {
    TrellEngine::SSoundManager::PlayOnce(ClipsManager::BtnClip);
    const std::string& name = item->Name();
    std::int32_t id = -1;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    // The whole name has to be a number: "3" gives id 3, while "3a" stops early and is ignored.
    if (error != std::errc() || end != name.data() + name.size()) return;
    UserData& data = CommonDate::UserData;
    // A click on a locked item plays the sound and changes nothing else.
    if (!SkinCatalogue::IsOwned(isSkin ? data.NnLockSkins : data.NnLockToufus, id)) return;
    if (isSkin) {
        data.CurSkinId = id;
        RefreshSkinItems();
    } else {
        data.CurToufuId = id;
        RefreshToufuItems();
    }
}

void UiShopPanel::BtnClick(Stage::SceneObject* btn) {
    UiPanel::BtnClick(btn);
    const std::string& name = btn->Name();
    Log::Debug(name);
    TrellEngine::SSoundManager::PlayOnce(ClipsManager::BtnClip);
    if (name == "Btn_Close") {
        Hide();
        // Purchases and rewards may have changed the coins while the shop was open, so the menu's
        // label is brought up to date.
        if (auto* menu = TrellEngine::UI::PanelRoot::WinPanel->FindChildPanel<UiMenuPanel>())
            menu->UpdateCoin();
    } else if (name == "Btn_Skin") {
        IsSkin = true;
        SetTab(true);
    } else if (name == "Btn_Toufu") {
        IsSkin = false;
        SetTab(false);
    } else if (name == "Btn_Choose") {
        Purchase();
    } else if (name == "Btn_Ad") {
        TrellEngine::AdManager* ads = TrellEngine::AdManager::Instance();
        if (!ads->IsReady(TrellEngine::ADType::RewardVideo)) return;
        ads->ShowAd(TrellEngine::ADType::RewardVideo,
                    Stage::WhileLive(this, [](UiShopPanel& shop) { shop.AddCoinHandler(AdReward); }));
    }
}

void UiShopPanel::Purchase() {
    UserData& data = CommonDate::UserData;
    // Coins equal to the price are enough; only a smaller amount is refused.
    if (data.Coin < Cost) {
        Log::Debug("金币不足！");
        ShakeCost();
        return;
    }
    std::vector<std::int32_t>& owned = IsSkin ? data.NnLockSkins : data.NnLockToufus;
    const std::vector<std::int32_t> locked =
        SkinCatalogue::LockedInPool(owned, IsSkin ? CommonDate::SkinMax : CommonDate::DoufuMax);
    // Checked before the charge, so a full collection costs nothing, and before the draw, which
    // needs at least one entry to index.
    if (locked.empty()) {
        Log::Debug("已经全部解锁！");
        return;
    }
    data.Coin -= Cost;
    ShowCoin();
    // The upper bound is meant to be exclusive: with 4 locked items the index runs from 0 to 3.
    const std::int32_t id =
        locked[static_cast<std::size_t>(Stage::Random::Range(0, static_cast<int>(locked.size())))];
    (IsSkin ? data.CurSkinId : data.CurToufuId) = id;
    // owned refers to the profile's own list, so this is the unlock itself. The new item was
    // already made the current choice above, and the price must be taken after this line to count
    // it.
    owned.push_back(id);
    Cost = SkinCatalogue::Price(owned.size());
    ShowCost();
    if (IsSkin)
        RefreshSkinItems();
    else
        RefreshToufuItems();
    // Opened last, once the profile, the price and the list behind it already show the new item.
    if (auto* unlock = NewChildPanel<UiUnLockPanel>("UI/UIShop/UiUnLockPanel", {}))
        unlock->ShowSkin(IsSkin, id);
}

void UiShopPanel::AddCoinHandler(std::int32_t coin) {
    if (Stage::SceneObject* anim = CoinAnim.Get()) anim->SetActive(true);
    TrellEngine::SSoundManager::PlayOnce(ClipsManager::CoinClip);
    // The reward is registered before the wait, and the callback pays that same credit CoinDelay
    // seconds later. It is captured by value because this call has long returned by then.
    const CoinCredits::Credit credit = CoinCredits::Promise(coin);
    StageExtend::Invoke(&Owner(), CoinDelay, Stage::WhileLive(this, [credit](UiShopPanel& shop) {
        // Paid before ShowCoin, which reads the total from the profile.
        CoinCredits::Pay(credit);
        shop.ShowCoin();
        Stage::Text* label = shop.CoinLab.Get();
        if (!label) return;
        Stage::Transform& tr = label->Owner().GetTransform();
        // The label grows to 1.2 and shrinks back to 1, 0.3 seconds each way, and only then is the
        // coin animation hidden. It thus shows for about 1.5 + 0.3 + 0.3 = 2.1 seconds.
        Stage::Tween::LocalScale(tr, Stage::Vec3{1.2f, 1.2f, 1.2f}, 0.3f)
            .OnComplete(Stage::WhileLive(&shop, [&tr](UiShopPanel& pulsed) {
                Stage::Tween::LocalScale(tr, Stage::Vec3{1, 1, 1}, 0.3f)
                    .OnComplete(Stage::WhileLive(&pulsed, [](UiShopPanel& done) {
                        if (Stage::SceneObject* anim = done.CoinAnim.Get()) anim->SetActive(false);
                    }));
            }));
    }));
}

void UiShopPanel::ShowCoin() {
    if (Stage::Text* label = CoinLab.Get()) label->SetText(std::to_string(CommonDate::UserData.Coin));
}

void UiShopPanel::ShakeCost() {
    Stage::Text* label = CostLab.Get();
    if (!label) return;
    // Ends a shake still running from an earlier press, so the new one starts from the resting
    // place.
    RestCost();
    label->SetColor(ShortColor);
    Stage::Transform& tr = label->Owner().GetTransform();
    Stage::SequenceHandle shake = Stage::Tween::NewSequence();
    // The targets are measured from the resting place, not from where the label is, so repeated
    // shakes cannot drift. From x = 100 it visits 116, 86, 111, 92, 105 and 100 in 6 * 0.05 = 0.3
    // seconds; the last offset must stay 0 for it to end at rest.
    for (float dx : ShakeOffsets)
        shake.Append(Stage::Tween::LocalMoveX(tr, _costAt.x + dx, ShakeStep).SetEase(Stage::Ease::Linear));
    // Only the colour needs restoring here, as the last step has already brought the label home.
    shake.AppendCallback(Stage::WhileLive(this, [](UiShopPanel& shop) {
        if (Stage::Text* cost = shop.CostLab.Get()) cost->SetColor(shop._costColor);
    }));
}

void UiShopPanel::RestCost() {
    Stage::Text* label = CostLab.Get();
    if (!label) return;
    Stage::Transform& tr = label->Owner().GetTransform();
    // Killed before the position is set, or a running tween would move the label away again. The
    // colour is reset as well, since a shake cut short may not reach its closing callback.
    Stage::Tween::KillTweensOf(tr);
    tr.SetLocalPosition(_costAt);
    label->SetColor(_costColor);
}

void UiShopPanel::ShowCost() {
    if (Stage::Text* label = CostLab.Get()) label->SetText(std::to_string(Cost));
}

}  // namespace Mirel
