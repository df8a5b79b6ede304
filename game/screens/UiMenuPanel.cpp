/*
 * Runs the main menu: it shows the profile's numbers, starts either game mode, opens the settings
 * and the shop, and times the ads and the gift offer. Show refreshes the labels and, from the
 * second showing on, brings up ads and perhaps the offer. Coins won arrive as the "AddCoin" event
 * and are paid in two steps, promised at once and credited after a delay while the coin animation
 * plays. Delayed work goes through timers on the menu's object, so the steps that touch the menu
 * are wrapped in WhileLive.
 */
#include "game/screens/UiMenuPanel.h"

#include <algorithm>
#include <string>

#include "bridges/ADType.h"
#include "bridges/AdManager.h"
#include "bridges/UMManager.h"
#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/core/WhileLive.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/events/EventControl.h"
#include "framework/localisation/MulLanguage.h"
#include "framework/log/Log.h"
#include "framework/scene/StageExtend.h"
#include "framework/sound/SSoundManager.h"
#include "framework/ui/PanelWarmer.h"
#include "game/ClipsManager.h"
#include "game/CoinCredits.h"
#include "game/CommonDate.h"
#include "game/SceneMgr.h"
#include "game/screens/UiChoosePanel.h"
#include "game/screens/UiPlayPanel.h"
#include "game/screens/UiSettingPanel.h"
#include "game/screens/UiShopPanel.h"

namespace Mirel {

using TrellEngine::AdManager;
using TrellEngine::ADType;
using TrellEngine::Log;
using TrellEngine::StageExtend;

namespace {

// A template without the label is accepted: the number is simply not shown.
void SetNumber(Stage::Text* label, std::int32_t value) {
    if (label) label->SetText(std::to_string(value));
}

bool Owns(const std::vector<std::int32_t>& owned, std::int32_t id) {
    return std::find(owned.begin(), owned.end(), id) != owned.end();
}

}  // namespace

void UiMenuPanel::OnSetUp() {
    UiPanel::OnSetUp();
    Stage::SceneObject* self = &Owner();
    CoinAnim = StageExtend::GetChildByName(self, "CoinAnim");
    RecordLab = StageExtend::GetTextByName(self, "Lab_Record");
    CoinLab = StageExtend::GetTextByName(self, "Lab_Coin");
    GuankaLab = StageExtend::GetTextByName(self, "Lab_Guanka");
    ChLogo = StageExtend::GetChildByName(self, "ChLogo");
    EnLogo = StageExtend::GetChildByName(self, "EnLogo");

    // Exactly one of the two logos is active: ChLogo for Japanese or Chinese, EnLogo for any other
    // language.
    const bool drawnLogo = TrellEngine::MulLanguage::IsJapan() || TrellEngine::MulLanguage::IsChinese();
    ChLogo->SetActive(drawnLogo);
    EnLogo->SetActive(!drawnLogo);

    // Paired with the removal in OnTearDown; the delegate holds a plain pointer to this menu, so
    // it must not stay registered after the menu is gone.
    TrellEngine::EventControl::AddListener(this, "AddCoin",
                                           Stage::Delegate<std::int32_t>(this, &UiMenuPanel::AddCoinHandler));

    // The screens the menu leads to load while it waits for a tap, so they open at once.
    Stage::Engine::Current().Module<TrellEngine::UI::PanelWarmer>().Warm(
        {"UI/UIShop/UiShopPanel", "UI/UISetting/UiSettingPanel", "UI/UIShop/UiUnLockPanel",
         "UI/UIMenu/UiChoosePanel", "UI/UIPlay/UiPlayPanel", "UI/UIResult/UiResultPanel",
         "UI/UIPlay/UiFuhuoPanel"});

    // Readiness is asked when the timer fires, not now, which gives the banner BannerDelay to
    // load. The callback captures nothing of the menu and so needs no WhileLive.
    StageExtend::Invoke(self, BannerDelay, [] {
        AdManager* ads = AdManager::Instance();
        if (ads->IsReady(ADType::Banner)) ads->ShowAd(ADType::Banner);
    });
}

void UiMenuPanel::OnTearDown() {
    TrellEngine::EventControl::RemvoeListener(this);
    UiPanel::OnTearDown();
}

void UiMenuPanel::Show() {
    UiPanel::Show();
    RefreshLabels();
    _cnt += 1;
    if (_cnt < 2) return;  // the first showing, at start-up: no ads yet
    ShowAds();
    if (!ChooseOffered()) return;
    // The offer is decided now but opened ChooseDelay later, so OpenChoose has to check again that
    // the menu is still on screen.
    StageExtend::Invoke(&Owner(), ChooseDelay,
                        Stage::WhileLive(this, [](UiMenuPanel& menu) { menu.OpenChoose(); }));
}

void UiMenuPanel::RefreshLabels() {
    const UserData& data = CommonDate::UserData;
    UpdateCoin();
    SetNumber(RecordLab.Get(), data.Record);
    SetNumber(GuankaLab.Get(), data.MapId);
}

void UiMenuPanel::ShowAds() {
    AdManager* ads = AdManager::Instance();
    if (ads->IsReady(ADType::Insert)) ads->ShowAd(ADType::Insert);
    if (ads->IsReady(ADType::Banner)) ads->ShowAd(ADType::Banner);
}

bool UiMenuPanel::ChooseOffered() {
    const UserData& data = CommonDate::UserData;
    // Id 1 is the gift of UiChoosePanel, so the offer ends once both the skin and the tofu with
    // that id are owned. PlayCount 0, 3 and 6 pass the second test, while 4 and 5 do not.
    const bool locked = !Owns(data.NnLockSkins, 1) || !Owns(data.NnLockToufus, 1);
    return locked && data.PlayCount % 3 == 0;
}

void UiMenuPanel::OpenChoose() {
    // A game started within the delay hides the menu; a panel made under it could not set itself
    // up before showing, so the offer waits for the next multiple of 3.
    if (!Owner().ActiveInHierarchy()) {
        Log::Debug("UiChoosePanel skipped: menu hidden");
        return;
    }
    if (auto* choose = NewChildPanel<UiChoosePanel>("UI/UIMenu/UiChoosePanel", {})) choose->Show();
}

void UiMenuPanel::BtnClick(Stage::SceneObject* btn) {
    UiPanel::BtnClick(btn);
    const std::string& name = btn->Name();
    Log::Debug(name);
    if (name == "Btn_Wujin") {
        // The mode flags are set before GameStart, because the play screen is opened and the
        // director started inside that call and must find the new mode in place.
        CommonDate::IsWujin = true;
        GameStart();
        TrellEngine::UMManager::Event("Wujin");
    } else if (name == "Btn_Guanka") {
        CommonDate::IsWujin = false;
        CommonDate::IsWin = false;
        GameStart();
        TrellEngine::UMManager::Event("Guanka");
    } else if (name == "Btn_Setting") {
        // Settings and shop are made by the parent layer, not by the menu, so they are the menu's
        // siblings; the gift offer, in contrast, is the menu's own child.
        if (UiPanel* layer = ParentPanel.Get())
            if (auto* setting = layer->NewChildPanel<UiSettingPanel>("UI/UISetting/UiSettingPanel", {}))
                setting->Show();
    } else if (name == "Btn_Skin") {
        TrellEngine::SSoundManager::PlayOnce(ClipsManager::BtnClip);
        if (UiPanel* layer = ParentPanel.Get())
            if (auto* shop = layer->NewChildPanel<UiShopPanel>("UI/UIShop/UiShopPanel", {})) shop->Show();
    }
}

void UiMenuPanel::UpdateCoin() {
    // Remembers the amount on the label, so that OnFrame rewrites the text only when the profile's
    // coins differ from it.
    _shownCoin = CommonDate::UserData.Coin;
    SetNumber(CoinLab.Get(), _shownCoin);
}

void UiMenuPanel::OnFrame() {
    // Catches coins changed by other code while the menu is up, without an event for each change.
    if (_shownCoin != CommonDate::UserData.Coin) UpdateCoin();
}

void UiMenuPanel::GameStart() {
    TrellEngine::SSoundManager::PlayOnce(ClipsManager::GameStartClip);
    // The menu hides first, then the play screen opens, and only then does the director start the
    // game. Hiding also makes a pending OpenChoose give up.
    Hide();
    if (UiPanel* layer = ParentPanel.Get())
        if (auto* play = layer->NewChildPanel<UiPlayPanel>("UI/UIPlay/UiPlayPanel", {})) play->Show();
    SceneMgr::Instance()->GameStart();
    // The house-ad video lives in another layer, so it is found by its panel name.
    if (UiPanel* video = FindChildPanel("UiVideoPanel")) video->Hide();
}

void UiMenuPanel::AddCoinHandler(std::int32_t coin) {
    if (coin <= 0) return;  // a game that paid nothing: no coin flight, no sound
    if (Stage::SceneObject* anim = CoinAnim.Get()) anim->SetActive(true);
    TrellEngine::SSoundManager::PlayOnce(ClipsManager::CoinClip);
    // The credit is taken at once and travels by value in the timer's callback; the profile is
    // paid when CreditCoins runs, CoinDelay later.
    const CoinCredits::Credit credit = CoinCredits::Promise(coin);
    StageExtend::Invoke(&Owner(), CoinDelay,
                        Stage::WhileLive(this, [credit](UiMenuPanel& menu) { menu.CreditCoins(credit); }));
}

void UiMenuPanel::CreditCoins(const CoinCredits::Credit& credit) {
    // Payment comes before any look at the label, so a missing label costs only the pulse and
    // never the coins.
    CoinCredits::Pay(credit);
    UpdateCoin();
    Stage::Text* label = CoinLab.Get();
    if (!label) return;
    // Held as a Ref because the label can go away during the tween; the callback tests it before
    // starting the second half.
    Stage::Ref<Stage::Transform> tr(&label->Owner().GetTransform());
    Stage::Tween::LocalScale(*tr, Stage::Vec3{1.2f, 1.2f, 1.2f}, 0.3f)
        .OnComplete(Stage::WhileLive(this, [tr](UiMenuPanel& menu) {
            Stage::Transform* pulse = tr.Get();
            if (!pulse) return;
            // The label grows to 1.2 in 0.3 seconds and returns to 1.0 in another 0.3, so the coin
            // animation is switched off about 0.6 seconds after the payment. It has to be inactive
            // again for the next SetActive(true) to replay the burst.
            Stage::Tween::LocalScale(*pulse, Stage::Vec3{1.0f, 1.0f, 1.0f}, 0.3f)
                .OnComplete(Stage::WhileLive(&menu, [](UiMenuPanel& live) {
                    if (Stage::SceneObject* anim = live.CoinAnim.Get()) anim->SetActive(false);
                }));
        }));
}

}  // namespace Mirel
