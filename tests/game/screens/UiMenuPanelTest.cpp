// The main menu: its labels and logos, ads and the choose offer on returns, the coin event with
// its animation, and the buttons that lead to the other screens.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "framework/events/EventControl.h"
#include "framework/scene/StageExtend.h"
#include "game/screens/CoinScreenAnim.h"
#include "game/screens/ScreenComponents.h"
#include "game/screens/UiChoosePanel.h"
#include "game/screens/UiMenuPanel.h"
#include "game/screens/UiPlayPanel.h"
#include "game/screens/UiSettingPanel.h"
#include "game/screens/UiShopPanel.h"
#include "tests/game/HeardClips.h"
#include "tests/game/screens/ElementChecks.h"
#include "tests/game/screens/LookCase.h"
#include "tests/game/screens/ScreensFixture.h"

namespace Mirel {
namespace {

using Testing::StartedGame;
using TrellEngine::StageExtend;

// The menu as start-up leaves it: made on the window layer and shown once.
UiMenuPanel* ShownMenu(StartedGame& game) {
    RegisterScreenComponents();
    // A menu that is already there is returned as it is. Showing it again would raise its show
    // count, and the second showing brings ads.
    if (auto* menu = game.WinLayer().FindChildPanel<UiMenuPanel>()) return menu;
    auto* menu = game.WinLayer().NewChildPanel<UiMenuPanel>("UI/UIMenu/UiMenuPanel", {});
    if (menu) menu->Show();
    return menu;
}

// Index of the first log line containing `text`, or the number of lines when there is none. A
// missing line thus sorts after every real one, so callers that compare two indices also check the
// later one against the size.
std::size_t LineIndex(const Stage::TestWorld& world, const std::string& text) {
    const auto& lines = world.Lines();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].text.find(text) != std::string::npos) return i;
    return lines.size();
}

// Starts every test with the menu already shown once, so each Return is at least its second
// showing.
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        menu = ShownMenu(game);
        ASSERT_NE(menu, nullptr);
        game.World().Step(2);
    }
    /// Leaves the menu for a game's worth of time and comes back, as the result screen does.
    void Return(std::int32_t playCount) {
        menu->Hide();
        // Written while the menu is hidden, because Show reads the play count to decide on the
        // choose offer. The log is cleared just before Show, so later checks see only what this
        // showing wrote.
        data.PlayCount = playCount;
        game.World().ClearLines();
        menu->Show();
        game.World().Step(1);
    }
    std::string Label(const Stage::Ref<Stage::Text>& label) { return label ? label->GetText() : "<none>"; }

    StartedGame game;
    UiMenuPanel* menu = nullptr;
    UserData& data = CommonDate::UserData;
};

TEST_F(MenuTest, ShowWritesTheProfileNumbersAndTheFirstShowingHasNoAds) {
    EXPECT_EQ(menu->ShowCount(), 1);
    EXPECT_FALSE(game.World().HasLine("ShowAd:"));
    data.Coin = 345;
    data.Record = 27;
    data.MapId = 8;
    Return(1);
    EXPECT_EQ(Label(menu->CoinLab), "345");
    EXPECT_EQ(Label(menu->RecordLab), "27");
    EXPECT_EQ(Label(menu->GuankaLab), "8");
    // From the second showing on: interstitial first, then the banner.
    const std::size_t insert = LineIndex(game.World(), "ShowAd:Insert");
    const std::size_t banner = LineIndex(game.World(), "ShowAd:Banner");
    // Needed beside the order check: if both lines were missing, both indices would equal the line
    // count.
    EXPECT_LT(insert, game.World().Lines().size());
    EXPECT_LT(insert, banner);
    EXPECT_LT(banner, game.World().Lines().size());
}

// Does not use the MenuTest fixture, whose SetUp steps the world first; here the log is cleared
// and time counted from the menu's creation.
TEST(MenuSetUpTest, BannerComesThreeSecondsAfterCreation) {
    StartedGame game;
    RegisterScreenComponents();
    game.World().ClearLines();
    auto* menu = game.WinLayer().GetChildPanel<UiMenuPanel>();
    if (!menu) {
        menu = game.WinLayer().NewChildPanel<UiMenuPanel>("UI/UIMenu/UiMenuPanel", {});
        ASSERT_NE(menu, nullptr);
        menu->Show();
    }
    // The two steps bracket the three seconds: nothing at 2.8 s, exactly one banner by 3.2 s. No
    // interstitial may come, as this is the first showing.
    game.World().StepSeconds(2.8);
    EXPECT_FALSE(game.World().HasLine("ShowAd:Banner"));
    game.World().StepSeconds(0.4);
    EXPECT_EQ(game.World().LinesContaining("ShowAd:Banner").size(), 1u);
    EXPECT_FALSE(game.World().HasLine("ShowAd:Insert"));
}

TEST(MenuLogoTest, OneLogoForTheSystemLanguage) {
    struct Case {
        const char* tag;
        bool drawnLogo;
    };
    // Chinese and Japanese get the drawn logo, other languages the English one. The language is an
    // option of the world, so each case starts a new game.
    for (const Case& c : {Case{"zh-Hans", true}, Case{"ja", true}, Case{"en", false}, Case{"ko", false}}) {
        Stage::TestWorld::Options options;
        options.languageTag = c.tag;
        StartedGame game(options);
        UiMenuPanel* menu = ShownMenu(game);
        ASSERT_NE(menu, nullptr) << c.tag;
        EXPECT_EQ(menu->ChLogo->ActiveSelf(), c.drawnLogo) << c.tag;
        EXPECT_EQ(menu->EnLogo->ActiveSelf(), !c.drawnLogo) << c.tag;
    }
}

TEST_F(MenuTest, ChooseOfferFollowsPlayCountAndLockedGifts) {
    struct Case {
        std::int32_t playCount;
        std::vector<std::int32_t> skins, tofus;
        bool offered;
    };
    // The offer needs a play count that is a multiple of 3 and at least one gift, skin 1 or tofu
    // 1, still locked. So 6 with skin 1 owned still offers the tofu, 3 with both owned offers
    // nothing, and 4 fails on the count alone.
    const std::vector<Case> cases = {
        {3, {0}, {0}, true},        {6, {0, 1}, {0}, true}, {9, {0}, {0, 1}, true},
        {3, {0, 1}, {0, 1}, false}, {4, {0}, {0}, false},   {0, {0, 1, 2}, {0, 1}, false},
    };
    for (const Case& c : cases) {
        data.NnLockSkins = c.skins;
        data.NnLockToufus = c.tofus;
        Return(c.playCount);
        // The offer comes with a delay: not there after 1.3 s, there 0.4 s later if the case
        // allows it.
        game.World().StepSeconds(1.3);
        EXPECT_EQ(menu->FindChildPanel<UiChoosePanel>(), nullptr) << c.playCount;
        game.World().StepSeconds(0.4);
        UiChoosePanel* choose = menu->GetChildPanel<UiChoosePanel>();
        EXPECT_EQ(choose != nullptr, c.offered) << c.playCount;
        if (choose) {
            EXPECT_TRUE(choose->Owner().ActiveInHierarchy());
            // Closed before the next case, which begins by expecting no choose panel under the
            // menu.
            choose->CloseImmediate();
            game.World().Step(1);
        }
    }
}

TEST_F(MenuTest, ChooseOfferIsSkippedWhenAGameStartedMeanwhile) {
    Return(3);
    game.World().StepSeconds(0.5);
    menu->Hide();
    // 2.0 s after the return the delay is well over. Since the menu is hidden by then, the offer
    // must be dropped rather than kept for later.
    game.World().StepSeconds(1.5);
    EXPECT_EQ(menu->FindChildPanel<UiChoosePanel>(), nullptr);
    // It comes back with the next multiple of 3.
    Return(6);
    game.World().StepSeconds(1.6);
    EXPECT_NE(menu->GetChildPanel<UiChoosePanel>(), nullptr);
}

// The shop opened before the offer arrives stays on top, gift model included, and the model
// shows again once the shop is closed.
TEST_F(MenuTest, AShopOpenedBeforeTheOfferCoversTheOffersModel) {
    Return(3);
    game.World().StepSeconds(0.5);
    ASSERT_TRUE(game.Tap("Btn_Skin"));
    // 1.7 s after the return the offer has arrived, underneath the shop opened at 0.5 s. Its panel
    // exists, but its model must stay inactive, or it would show through the shop.
    game.World().StepSeconds(1.2);
    UiChoosePanel* choose = menu->GetChildPanel<UiChoosePanel>();
    ASSERT_NE(choose, nullptr);
    EXPECT_FALSE(choose->TrRole->ActiveInHierarchy());
    auto* shop = game.WinLayer().GetChildPanel<UiShopPanel>();
    ASSERT_NE(shop, nullptr);
    shop->CloseImmediate();
    game.World().Step(2);
    EXPECT_TRUE(choose->TrRole->ActiveInHierarchy());
}

// The coin chime and the button tap, as the audio layer plays them.
TEST_F(MenuTest, CoinsAndButtonsAreHeard) {
    Testing::Heard heard(game.World().GetEngine());
    TrellEngine::EventControl::Dispatch(nullptr, "AddCoin", 50);
    EXPECT_EQ(heard.Take(), std::vector<std::string>{"AudioClip/coin"});
    ASSERT_TRUE(game.Tap("Btn_Skin"));
    game.World().Step(2);
    // Take hands over only the clips heard since the last call, so the coin chime from above must
    // not appear here again.
    EXPECT_EQ(heard.Take(), std::vector<std::string>{"AudioClip/10_ButtonTap"});
}

// The credit runs on a timer that starts with the event, even while the menu is hidden, whereas
// the visible animation waits until the menu shows.
TEST_F(MenuTest, CoinsSentWhileHiddenAreCreditedAfterTheDelayAndThePulse) {
    data.Coin = 100;
    menu->Hide();
    game.World().Step(1);
    TrellEngine::EventControl::Dispatch(nullptr, "AddCoin", std::int32_t{50});
    EXPECT_TRUE(menu->CoinAnim->ActiveSelf());
    EXPECT_EQ(data.Coin, 100);  // credited when the timer fires, not on arrival
    game.World().StepSeconds(0.5);
    menu->Show();
    game.World().StepSeconds(0.3);
    // The animation plays once the menu shows: coins are out.
    Stage::Transform& anim = menu->CoinAnim->GetTransform();
    // Counts the coins that are switched on. All of them must be out 0.3 s after the menu shows,
    // although the event came 0.8 s ago.
    int out = 0;
    for (std::size_t i = 0; i < anim.ChildCount(); ++i) out += anim.Child(i)->Owner().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(out, CoinScreenAnim::CoinCount);
    EXPECT_EQ(data.Coin, 100);
    game.World().StepSeconds(0.8);  // 1.6 s after the event
    EXPECT_EQ(data.Coin, 150);
    EXPECT_EQ(Label(menu->CoinLab), "150");
    const Stage::Transform& label = menu->CoinLab->Owner().GetTransform();
    // Caught in the middle of the pulse, so only a range can be checked: larger than at rest and
    // at most 1.2.
    EXPECT_GT(label.LocalScale().x, 1.0f);
    EXPECT_LE(label.LocalScale().x, 1.2f);
    game.World().StepSeconds(0.6);
    EXPECT_FLOAT_EQ(label.LocalScale().x, 1.0f);
    EXPECT_FALSE(menu->CoinAnim->ActiveSelf());
}

TEST_F(MenuTest, CoinsBurstToBothSidesAndEndAtTheTarget) {
    Stage::SceneObject& animObj = *menu->CoinAnim;
    auto* anim = animObj.Get<CoinScreenAnim>();
    ASSERT_NE(anim, nullptr);
    ASSERT_TRUE(anim->TrTarget);
    // Both positions are read before activation, because switching the object on starts the
    // animation.
    const Stage::Vec3 start = animObj.GetTransform().Position();
    const Stage::Vec3 target = anim->TrTarget->Position();
    animObj.SetActive(true);
    const Stage::Vec3 mid = (start + target) * 0.5f;
    // The point the coins' path is built around is computed on activation as the middle between
    // the start and the target.
    EXPECT_NEAR(anim->TmpCoinPoint.x, mid.x, 1e-4f);
    EXPECT_NEAR(anim->TmpCoinPoint.y, mid.y, 1e-4f);
    Stage::Transform& tr = animObj.GetTransform();
    ASSERT_GE(tr.ChildCount(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_TRUE(tr.Child(i)->Owner().ActiveSelf());
        EXPECT_NEAR(tr.Child(i)->Position().x, start.x, 1e-4f);
    }
    // Mid-burst each of the first five is right of the coin of the other group that left with it.
    game.World().StepSeconds(0.55);
    // Coins 0 to 4 pair with 5 to 9: coin 0 with coin 5, coin 1 with coin 6. Comparing within a
    // pair shows that the two groups spread to opposite sides.
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_GT(tr.Child(i)->Position().x, tr.Child(i + 5)->Position().x + 1.0f) << i;
    game.World().StepSeconds(1.5);
    for (std::size_t i = 0; i < 10; ++i) {
        const Stage::Transform& coin = *tr.Child(i);
        // After 2.05 s the coins are switched off where they arrived, so their last position can
        // still be compared with the target.
        EXPECT_FALSE(coin.Owner().ActiveSelf()) << i;
        EXPECT_NEAR(coin.Position().x, target.x, 1e-3f) << i;
        EXPECT_NEAR(coin.Position().y, target.y, 1e-3f) << i;
    }
}

TEST(MenuButtonsTest, ModeButtonsHideTheMenuAndStartAGame) {
    struct Case {
        const char* button;
        bool wujin;
    };
    for (const Case& c : {Case{"Btn_Guanka", false}, Case{"Btn_Wujin", true}}) {
        StartedGame fresh;
        UiMenuPanel* m = ShownMenu(fresh);
        ASSERT_NE(m, nullptr);
        fresh.World().Step(1);
        // Both flags start opposite to what the button should leave, so the checks below pass only
        // if the handler writes them. IsWin is checked for the level mode alone.
        CommonDate::IsWujin = !c.wujin;
        CommonDate::IsWin = true;
        fresh.World().ClearLines();
        ASSERT_TRUE(fresh.Tap(c.button)) << c.button;
        EXPECT_EQ(CommonDate::IsWujin, c.wujin);
        if (!c.wujin) {
            EXPECT_FALSE(CommonDate::IsWin);
        }
        EXPECT_FALSE(m->Owner().ActiveSelf());
        auto* play = fresh.WinLayer().GetChildPanel<UiPlayPanel>();
        ASSERT_NE(play, nullptr);
        EXPECT_TRUE(play->Owner().ActiveInHierarchy());
        EXPECT_TRUE(fresh.World().HasLine(std::string("[Debug] ") + c.button));
        // The play screen reports itself while the button handler still runs.
        const std::string mode = c.wujin ? "UM Event key:Wujin" : "UM Event key:Guanka";
        const std::size_t playCount = LineIndex(fresh.World(), "UM Event key:PlayCount");
        EXPECT_LT(playCount, LineIndex(fresh.World(), mode));
        // Proves that the mode line exists; together with the order check above, that covers the
        // PlayCount line too.
        EXPECT_LT(LineIndex(fresh.World(), mode), fresh.World().Lines().size());
    }
}

TEST_F(MenuTest, ShopAndSettingsOpenAboveTheVisibleMenu) {
    ASSERT_TRUE(game.Tap("Btn_Skin"));
    auto* shop = game.WinLayer().GetChildPanel<UiShopPanel>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->Owner().ActiveInHierarchy());
    EXPECT_TRUE(menu->Owner().ActiveSelf());
    // Taps go by screen position, and the shop lies above the menu, so it has to be out of the way
    // before the settings button is tapped.
    shop->Hide();
    game.World().Step(1);
    ASSERT_TRUE(game.Tap("Btn_Setting"));
    auto* setting = game.WinLayer().GetChildPanel<UiSettingPanel>();
    ASSERT_NE(setting, nullptr);
    EXPECT_TRUE(setting->Owner().ActiveInHierarchy());
    EXPECT_TRUE(menu->Owner().ActiveSelf());
}

TEST_F(MenuTest, DestroyedMenuDropsItsCoinListener) {
    menu->CloseImmediate();
    game.World().Step(1);
    const auto& owners = TrellEngine::EventControl::EventInfoDict();
    // The destroyed menu's address serves only as the key of the listener table and is not
    // dereferenced.
    EXPECT_EQ(owners.count(static_cast<const void*>(menu)), 0u);
    const std::int32_t before = data.Coin;
    TrellEngine::EventControl::Dispatch(nullptr, "AddCoin", std::int32_t{20});
    // Longer than the credit delay of about 1.6 s, so a timer started by a leftover listener would
    // have changed the balance by now.
    game.World().StepSeconds(2.0);
    EXPECT_EQ(data.Coin, before);
}

// Screenshots of the menu, at rest and mid coin burst, for looking at; the run checks that each
// frame is saved and that nothing logs an error meanwhile.
class MenuLookTest : public ::testing::TestWithParam<Testing::LookCase> {};

TEST_P(MenuLookTest, MenuRendersWithoutErrors) {
    const Testing::LookCase& look = GetParam();
    UserData profile;
    profile.Coin = 1280;
    profile.Record = 46;
    profile.MapId = 12;
    StartedGame game(look.Options(), profile);
    // Drops the start-up lines, so the error check at the end covers only the menu and its coin
    // burst.
    game.World().ClearLines();
    UiMenuPanel* menu = ShownMenu(game);
    ASSERT_NE(menu, nullptr);
    game.World().Step(3);
    look.Save(game.World(), "menu");
    // The level pill and the mode buttons stand clear of the table, and of the round buttons.
    const Testing::ScreenBox table = Testing::SpritesBox(*game.Find("Desk"));
    const auto box = [&](const char* name) {
        return Testing::BoxOf(*TrellEngine::StageExtend::GetRectTransform(game.Find(name)));
    };
    for (const char* name : {"LevelBar", "Btn_Guanka", "Btn_Wujin"}) {
        EXPECT_FALSE(box(name).Meets(table)) << name;
        for (const char* round : {"Btn_Skin", "Btn_Setting"})
            EXPECT_FALSE(box(name).Meets(box(round))) << name << " " << round;
    }
    // Sent after the layout checks, so the coins are in the air for the second picture only.
    TrellEngine::EventControl::Dispatch(nullptr, "AddCoin", std::int32_t{50});
    game.World().StepSeconds(0.6);
    look.Save(game.World(), "menu_coins");
    Testing::ExpectNoErrorLines(game.World());
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuLookTest, Testing::kPhoneLooks, Testing::LookName);
// The menu also on a tablet.
INSTANTIATE_TEST_SUITE_P(Tablet, MenuLookTest, ::testing::Values(Testing::LookCase{"zh", 1536, 2048}),
                         Testing::LookName);

}  // namespace
}  // namespace Mirel
