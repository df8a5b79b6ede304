// "Ad not ready" at every caller: with no ad to show, the video buttons of the revive, result,
// shop and choose screens change nothing and pay nothing, and the menu shows no interstitial or
// banner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/native/NativeBridge.h"
#include "engine/native/internal/RecordingNativeCalls.h"
#include "framework/events/EventControl.h"
#include "game/CommonDate.h"
#include "game/Girl.h"
#include "game/SceneMgr.h"
#include "game/screens/UiChoosePanel.h"
#include "game/screens/UiFuhuoPanel.h"
#include "game/screens/UiMenuPanel.h"
#include "game/screens/UiPlayPanel.h"
#include "game/screens/UiResultPanel.h"
#include "game/screens/UiShopPanel.h"
#include "tests/game/screens/ScreensFixture.h"

namespace Mirel {
namespace {

using Testing::StartedGame;

/// A phone whose ad adapter answers every IsReady with false.
void NoAdsPhone(Stage::TestWorld& world) {
    world.GetEngine().SetPlatform(Stage::PlatformKind::Android);
    // The bridge takes ownership of the recorder and hands back a reference, through which the
    // answer is scripted.
    auto& calls = world.GetEngine().Module<Stage::NativeBridge>().SetImplementation(
        std::make_unique<Stage::RecordingNativeCalls>());
    calls.SetResult("com.trellworks.ad.AdAdapter", "IsReady", false);
}

// Each test opens one screen of a started game, taps its video button by name and lets time pass,
// then checks that the profile, the panels and the recorded payouts are as before. The members are
// built before the constructor body runs and destroyed after the destructor body, so the listener
// is there only while `paid` exists.
class AdNotReady : public ::testing::Test {
protected:
    AdNotReady() {
        // Hears a payout when it is announced, even if the coins have not yet reached the profile.
        TrellEngine::EventControl::AddListener(
            this, "AddCoin", Stage::Delegate<int>([this](int coins) { paid.push_back(coins); }));
    }
    // The handler holds a pointer to this fixture, so it has to be gone before the next test
    // builds its own.
    ~AdNotReady() override { TrellEngine::EventControl::RemvoeListener(this); }

    bool AdShown() { return game.World().HasLine("ShowAd:"); }
    /// The screen asked for the rewarded video, heard "not ready" and showed nothing.
    void ExpectVideoRefused() {
        // Without this line an untouched profile would prove little: a tap that never reached the
        // ad request would leave it untouched too.
        EXPECT_TRUE(game.World().HasLine("IsReady: RewardVideo -- Value: False"));
        EXPECT_FALSE(AdShown());
    }

    StartedGame game{{}, std::string(), NoAdsPhone};
    std::vector<int> paid;
};

TEST_F(AdNotReady, TheReviveVideoDoesNotRevive) {
    auto* play = game.WinLayer().NewChildPanel<UiPlayPanel>("UI/UIPlay/UiPlayPanel", {});
    play->Show();
    // Set by hand in place of a lost game; a revive would clear it and close the offer opened by
    // the next call.
    CommonDate::GameOver = true;
    play->FuhuoHandler();
    game.World().Step();
    ASSERT_TRUE(game.Tap("Btn_Ad"));
    game.World().Step(2);
    EXPECT_TRUE(CommonDate::GameOver);
    EXPECT_NE(play->GetChildPanel<UiFuhuoPanel>(), nullptr);
    ExpectVideoRefused();
}

TEST_F(AdNotReady, TheResultsDoublePaysNothingAndStays) {
    CommonDate::IsWujin = false;
    // A score above zero gives the button something to double, so an empty `paid` means a refusal
    // and not a payout of nothing.
    SceneMgr::Instance()->GirlScript->Score = 12;
    game.WinLayer().NewChildPanel<UiResultPanel>("UI/UIResult/UiResultPanel", {})->Show();
    game.World().Step();
    ASSERT_TRUE(game.Tap("Btn_Ad"));
    // Payouts land late: CoinsKeptTest steps 1.6 seconds before it finds one in the profile, so
    // two seconds would bring a wrongly given one to light.
    game.World().StepSeconds(2);
    EXPECT_TRUE(paid.empty());
    EXPECT_NE(game.WinLayer().GetChildPanel<UiResultPanel>(), nullptr);
    EXPECT_EQ(CommonDate::UserData.Coin, 0);
    ExpectVideoRefused();
}

TEST_F(AdNotReady, TheShopsVideoGivesNoCoins) {
    auto* shop = game.WinLayer().NewChildPanel<UiShopPanel>("UI/UIShop/UiShopPanel", {});
    shop->Show();
    game.World().Step(2);
    ASSERT_TRUE(game.Tap("Btn_Ad"));
    // The shop's reward is also delayed, with the coins still at 0 a second after it is granted,
    // so checking at once would miss it.
    game.World().StepSeconds(2);
    EXPECT_EQ(CommonDate::UserData.Coin, 0);
    EXPECT_FALSE(shop->CoinAnim->ActiveSelf());
    ExpectVideoRefused();
}

TEST_F(AdNotReady, TheChooseOffersVideoGivesNoGift) {
    auto* menu = game.WinLayer().GetChildPanel<UiMenuPanel>();
    ASSERT_NE(menu, nullptr);
    auto* choose = menu->NewChildPanel<UiChoosePanel>("UI/UIMenu/UiChoosePanel", {});
    choose->Show();
    game.World().Step(2);
    ASSERT_TRUE(game.Tap("Btn_Ad"));
    game.World().Step(2);
    EXPECT_EQ(CommonDate::UserData.NnLockSkins, std::vector<std::int32_t>{0});
    EXPECT_EQ(CommonDate::UserData.CurSkinId, 0);
    // The screen closes itself once a gift is given, so its presence is a second sign that none
    // was.
    EXPECT_NE(menu->GetChildPanel<UiChoosePanel>(), nullptr);
    ExpectVideoRefused();
}

TEST_F(AdNotReady, TheMenuShowsNoInterstitialOrBanner) {
    auto* menu = game.WinLayer().GetChildPanel<UiMenuPanel>();
    ASSERT_NE(menu, nullptr);
    menu->Hide();
    menu->Show();  // a second showing asks for both
    // The banner is asked for only after a delay; the extra half second carries the game past it
    // before the log is read.
    game.World().StepSeconds(UiMenuPanel::BannerDelay + 0.5);
    EXPECT_TRUE(game.World().HasLine("IsReady: Insert -- Value: False"));
    EXPECT_TRUE(game.World().HasLine("IsReady: Banner -- Value: False"));
    EXPECT_FALSE(AdShown());
}

}  // namespace
}  // namespace Mirel
