// What the player earned stays earned: coins on their way to the profile when the app quits,
// counters at the top of their range, and a damaged profile that would otherwise trap the player.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "engine/core/Engine.h"
#include "framework/scene/StageExtend.h"
#include "game/CommonDate.h"
#include "game/Girl.h"
#include "game/SceneMgr.h"
#include "game/screens/UiMenuPanel.h"
#include "game/screens/UiResultPanel.h"
#include "game/screens/UiShopPanel.h"
#include "tests/game/screens/ScreensFixture.h"

namespace Mirel {
namespace {

using Testing::StartedGame;
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

/// Quits as the window's close does, then reads back the profile the quit left on storage.
UserData QuitAndReadProfile(StartedGame& game) {
    game.World().GetEngine().DeliverQuit();
    std::ifstream in(game.World().DataDir() / "LocalDataMgr.json");
    std::stringstream text;
    text << in.rdbuf();
    const auto stored = UserData::FromJson(text.str());
    EXPECT_TRUE(stored) << text.str();
    return stored.value_or(UserData{});
}

/// A level game ended with `score` points; its result screen is open.
void OpenLevelResult(StartedGame& game, int score) {
    CommonDate::IsWujin = false;
    SceneMgr::Instance()->GirlScript->Score = score;
    game.WinLayer().NewChildPanel<UiResultPanel>("UI/UIResult/UiResultPanel", {})->Show();
    game.World().Step();
}

TEST(CoinsKept, AResultPayoutReachesTheProfileWhenTheAppQuitsBeforeItLands) {
    struct Case {
        double quitAfter;  // seconds after the tap
    };
    for (const Case c : {Case{0.0}, Case{0.9}, Case{1.6}}) {
        SCOPED_TRACE(testing::Message() << "quit " << c.quitAfter << " s after the tap");
        StartedGame game;
        OpenLevelResult(game, 30);
        ASSERT_TRUE(game.Tap("Btn_Menu"));
        game.World().StepSeconds(c.quitAfter);
        EXPECT_EQ(QuitAndReadProfile(game).Coin, 30);  // once: never lost, never paid twice
    }
}

TEST(CoinsKept, TheShopsVideoRewardReachesTheProfileWhenTheAppQuitsASecondLater) {
    StartedGame game;
    auto* shop = game.WinLayer().NewChildPanel<UiShopPanel>("UI/UIShop/UiShopPanel", {});
    shop->Show();
    game.World().Step(2);
    shop->AddCoinHandler(UiShopPanel::AdReward);
    game.World().StepSeconds(1.0);
    EXPECT_EQ(CommonDate::UserData.Coin, 0);  // the label's animation still runs as before
    EXPECT_EQ(QuitAndReadProfile(game).Coin, UiShopPanel::AdReward);
}

TEST(CoinsKept, CountersHoldAtTheTopOfTheirRange) {
    UserData full;
    full.Coin = kMax - 5;
    full.PlayCount = kMax;
    full.MapId = kMax;
    StartedGame game({}, full);
    OpenLevelResult(game, 30);
    CommonDate::IsWin = true;
    ASSERT_TRUE(game.Tap("Btn_Ad"));  // the doubled payout
    game.World().StepSeconds(1.6);
    const UserData& data = CommonDate::UserData;
    EXPECT_EQ(data.Coin, kMax);
    EXPECT_EQ(data.PlayCount, kMax);
    EXPECT_EQ(data.MapId, kMax);
    EXPECT_EQ(SceneMgr::LevelTarget(kMax), kMax);
}

// A hand-edited profile starts with sound values and a warning, and its games end as games do.
TEST(CoinsKept, ADamagedProfileIsMendedWithAWarningAndItsGamesStillEnd) {
    struct Case {
        const char* profile;
        const char* warning;
        UserData expected;
    };
    UserData unowned;  // an id in range that is not owned stays
    unowned.CurSkinId = 4;
    const Case cases[] = {
        {R"({"CurSkinId":42})", "profile: CurSkinId 42 is out of range, using 0", UserData{}},
        {R"({"CurToufuId":42})", "profile: CurToufuId 42 is out of range, using 0", UserData{}},
        {R"({"MapId":-4})", "profile: MapId -4 is out of range, using 1", UserData{}},
        {R"({"Coin":-9})", "profile: Coin -9 is out of range, using 0", UserData{}},
        {R"({"CurSkinId":4})", nullptr, unowned},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        StartedGame game({}, std::string(c.profile));
        EXPECT_EQ(CommonDate::UserData, c.expected);
        if (c.warning) {
            EXPECT_TRUE(game.World().HasLine(std::string("[Warning] ") + c.warning));
        }
        ASSERT_NE(SceneMgr::Instance()->GirlObj.Get(), nullptr);
        // A level game without a tap: the first block hits her and the result screen follows.
        ASSERT_TRUE(game.Tap("Btn_Guanka"));
        for (int i = 0; i < 60 * 12 && !game.WinLayer().FindChildPanel<UiResultPanel>(); ++i) {
            if (game.Tap("Btn_Close")) game.World().Step();  // the revive offer's way out
            game.World().Step();
        }
        EXPECT_NE(game.WinLayer().GetChildPanel<UiResultPanel>(), nullptr);
        EXPECT_FALSE(CommonDate::IsWin);
    }
}

}  // namespace
}  // namespace Mirel
