// The two screens that close a game: the revive offer (its delayed way out, the video that
// continues, the endless record hint) and the result (what it records in the profile, its texts,
// and the coins each way back to the menu pays).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridges/AdManager.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/EventControl.h"
#include "framework/scene/StageExtend.h"
#include "game/CommonDate.h"
#include "game/Girl.h"
#include "game/SceneMgr.h"
#include "game/screens/UiFuhuoPanel.h"
#include "game/screens/UiMenuPanel.h"
#include "game/screens/UiPlayPanel.h"
#include "game/screens/UiResultPanel.h"
#include "tests/game/screens/LookCase.h"
#include "tests/game/screens/ScreensFixture.h"

namespace Mirel {
namespace {

using Testing::StartedGame;
using TrellEngine::EventControl;

// Reaches the character through the scene manager's script pointer, so a StartedGame must already
// be alive; there is no null check.
Girl& TheGirl() {
    return *SceneMgr::Instance()->GirlScript;
}

/// Opens a fresh result screen for a game that ended with `score` points at `level` floors.
UiResultPanel& OpenResult(StartedGame& game, int score, int level) {
    // Score and level go in before the panel is created, so whichever step reads them finds this
    // game's values. The mode and the win flag are not parameters: callers set CommonDate::IsWujin
    // and CommonDate::IsWin before calling.
    TheGirl().Score = score;
    TheGirl().Level = level;
    UiResultPanel* result = game.WinLayer().NewChildPanel<UiResultPanel>("UI/UIResult/UiResultPanel", {});
    // An ASSERT macro returns without a value, which a function returning a reference cannot do,
    // so this check is an EXPECT.
    EXPECT_NE(result, nullptr);
    result->Show();
    // The labels and buttons are examined only after a whole step of the world, not straight after
    // Show.
    game.World().Step();
    return *result;
}

// Takes a panel down between two cases that share one game. The step lets the world process the
// close before the next case opens its own result screen.
void CloseNow(StartedGame& game, TrellEngine::UI::UiPanel& panel) {
    panel.CloseImmediate();
    game.World().Step();
}

// Opens the revive offer the way the game does, through FuhuoHandler on a play panel. The offer is
// therefore a child of the play panel and not of the window layer, which is why the tests look for
// it below UiPlayPanel. The mode is set first, because the offer's text depends on it. No round is
// started here, so a test that needs CommonDate::GameOver sets it itself.
UiFuhuoPanel& OpenRevive(StartedGame& game, bool wujin) {
    CommonDate::IsWujin = wujin;
    UiPlayPanel* play = game.WinLayer().NewChildPanel<UiPlayPanel>("UI/UIPlay/UiPlayPanel", {});
    play->Show();
    play->FuhuoHandler();
    game.World().Step();
    return *play->GetChildPanel<UiFuhuoPanel>();
}

// Walks the whole chain in one game: play, hit, revive offer, result, menu. The later tests open a
// single screen directly, so this is the one that shows the screens handing over to each other.
TEST(ClosingScreens, ALevelLostAtOnceThenBackToTheMenu) {
    StartedGame game;
    std::vector<int> paid;
    // Only the address of this variable matters: it is the key under which the listener is added
    // and later removed. The listener holds a reference to the local vector, so it has to be
    // removed before the function ends.
    int owner = 0;
    EventControl::AddListener(&owner, "AddCoin",
                              Stage::Delegate<int>([&paid](int coin) { paid.push_back(coin); }));
    CommonDate::IsWujin = false;
    game.WinLayer().NewChildPanel<UiPlayPanel>("UI/UIPlay/UiPlayPanel", {})->Show();
    SceneMgr::Instance()->GameStart();
    // The loop ends as soon as the offer's button turns up. The limit of 600 steps keeps a game
    // that never ends from hanging the test, and the assertion below then reports it.
    for (int i = 0; i < 60 * 10 && !game.Find("Btn_Ad"); ++i) game.World().Step();  // no tap: hit
    ASSERT_NE(game.Find("Btn_Ad"), nullptr);
    TheGirl().Score = 7;  // as if she had climbed a little: the result pays what she scored
    // The offer's way out takes two seconds to appear, so the tap waits slightly longer than that.
    game.World().StepSeconds(2.1);
    ASSERT_TRUE(game.Tap("Btn_Close"));
    // The result does not open at once after the offer is closed; this wait covers the pause
    // before it.
    game.World().StepSeconds(1.6);
    EXPECT_EQ(game.WinLayer().FindChildPanel<UiPlayPanel>(), nullptr);
    ASSERT_TRUE(game.Tap("Btn_Menu"));
    game.World().Step();
    EventControl::RemvoeListener(&owner);

    // One finished game counts once, and because it was lost the map stays at 1.
    EXPECT_EQ(CommonDate::UserData.PlayCount, 1);
    EXPECT_EQ(CommonDate::UserData.MapId, 1);
    EXPECT_EQ(paid, std::vector<int>{7});
    // The log is expected to hold two lines with this key over the whole run, although the profile
    // counts a single game.
    EXPECT_EQ(game.World().LinesContaining("UM Event key:PlayCount").size(), 2u);
    UiMenuPanel* menu = game.WinLayer().GetChildPanel<UiMenuPanel>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->Owner().ActiveInHierarchy());
}

TEST(ReviveScreen, TheWayOutAppearsAfterTwoSecondsAndEndsTheGame) {
    StartedGame game;
    UiFuhuoPanel& revive = OpenRevive(game, false);
    EXPECT_FALSE(revive.ContentLab->Owner().ActiveSelf());  // level mode: left as the template has it
    // The two waits bracket the delay: after 1.9 seconds the button must not be tappable yet, and
    // 0.2 seconds later, at 2.1, it must be.
    game.World().StepSeconds(1.9);
    EXPECT_FALSE(game.Tap("Btn_Close"));
    game.World().StepSeconds(0.2);
    ASSERT_TRUE(game.Tap("Btn_Close"));
    game.World().Step();
    EXPECT_TRUE(game.World().HasLine("[Debug] Btn_Close"));
    EXPECT_EQ(game.Find("Btn_Close"), nullptr);
    EXPECT_EQ(game.WinLayer().GetChildPanel<UiPlayPanel>()->FindChildPanel<UiFuhuoPanel>(), nullptr);
    // The same pause as in the full walk above: the result screen is expected to be there once it
    // has passed.
    game.World().StepSeconds(1.6);
    EXPECT_NE(game.WinLayer().GetChildPanel<UiResultPanel>(), nullptr);
}

TEST(ReviveScreen, TheVideoContinuesTheGame) {
    StartedGame game;
    OpenRevive(game, false);
    CommonDate::GameOver = true;      // as the hit left it
    ASSERT_TRUE(game.Tap("Btn_Ad"));  // the desktop ad bridge rewards at once
    game.World().Step();
    EXPECT_FALSE(CommonDate::GameOver);
    EXPECT_TRUE(game.World().HasLine("ShowAd:RewardVideo"));
    EXPECT_EQ(game.WinLayer().GetChildPanel<UiPlayPanel>()->FindChildPanel<UiFuhuoPanel>(), nullptr);
    // Longer than the 1.6 seconds after which a declined offer has led to the result screen, so
    // finding none here means that the game really went on.
    game.World().StepSeconds(2.0);
    EXPECT_EQ(game.WinLayer().FindChildPanel<UiResultPanel>(), nullptr);
}

TEST(ReviveScreen, EndlessModeTellsHowFarTheRecordIs) {
    struct Case {
        const char* language;
        int level;
        int record;
        const char* text;
    };
    // The rows cover a level below, equal to and above the record. Below it the text gives the
    // distance, 10 - 7 = 3. From equality on it gives the level reached, so 14 against a record of
    // 10 reads 14 and not 10.
    const std::vector<Case> cases = {
        {"en", 7, 10, "Only record 3 layers apart"},
        {"en", 10, 10, "Latest historical record: 10 layer"},
        {"en", 14, 10, "Latest historical record: 14 layer"},
        {"zh", 7, 10, "巨打破记录仅差3层"},
        {"ja", 12, 10, "最新の履歴レコード：12 床"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " level " + std::to_string(c.level));
        Stage::TestWorld::Options options;
        options.languageTag = c.language;
        // The language comes in through the world's options, so each row needs a game of its own.
        StartedGame game(options);
        CommonDate::UserData.Record = c.record;
        TheGirl().Level = c.level;
        UiFuhuoPanel& revive = OpenRevive(game, true);
        EXPECT_TRUE(revive.ContentLab->Owner().ActiveInHierarchy());
        EXPECT_EQ(revive.ContentLab->GetText(), c.text);
    }
}

TEST(ResultScreen, LevelModeCountsTheGameAndMovesOnAfterAWin) {
    struct Case {
        int mapId;
        bool win;
        const char* content;
        const char* title;
        int mapIdAfter;
    };
    // The percentages fit 10 + 3 * (MapId / 3) in whole numbers: 2 gives 10, 5 gives 13, 8 gives
    // 16 and 99 gives 109. They use the map just played, before a win moves it on. The row that
    // goes from 2 to 3 shows this, since 3 would already give 13.
    const std::vector<Case> cases = {
        {1, false, "More than 10% of friends", "Failed", 1},
        {2, true, "More than 10% of friends", "Victory", 3},
        {3, false, "More than 13% of friends", "Failed", 3},
        {5, true, "More than 13% of friends", "Victory", 6},
        {8, false, "More than 16% of friends", "Failed", 8},
        {99, true, "More than 109% of friends", "Victory", 100},
    };
    // All rows share one game, so the play count keeps growing from row to row while the map and
    // the win flag are set anew.
    StartedGame game;
    CommonDate::IsWujin = false;
    int playCount = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("MapId " + std::to_string(c.mapId));
        CommonDate::UserData.MapId = c.mapId;
        CommonDate::IsWin = c.win;
        // Without this, the PlayCount line logged by an earlier row would satisfy the check
        // further down.
        game.World().ClearLines();
        UiResultPanel& result = OpenResult(game, 21, 3);
        EXPECT_EQ(CommonDate::UserData.PlayCount, ++playCount);
        EXPECT_EQ(CommonDate::UserData.MapId, c.mapIdAfter);
        EXPECT_EQ(result.ContentLab->GetText(), c.content);
        EXPECT_EQ(result.TitleLab->GetText(), c.title);
        EXPECT_EQ(result.AdLab->GetText(), "Double");
        EXPECT_EQ(result.CoinLab->GetText(), "21");
        // Level mode leaves the endless record alone, even though three floors were reached.
        EXPECT_EQ(CommonDate::UserData.Record, 0);
        EXPECT_TRUE(game.World().HasLine("UM Event key:PlayCount"));
        CloseNow(game, result);
    }
}

TEST(ResultScreen, EndlessModeKeepsTheRecord) {
    struct Case {
        int level;
        const char* content;
        int recordAfter;
    };
    StartedGame game;
    CommonDate::IsWujin = true;
    // Above, equal to and below the record of 10. Equalling it is not a new record here: level 10
    // gets the plain history text, whereas the revive offer words a tie like a new record.
    for (const Case c : {Case{12, "Latest historical record: 12 layer", 12},
                         Case{10, "History record: 10 layer", 10}, Case{4, "History record: 10 layer", 10}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // Reset for each case, because the first one raises the shared profile's record to 12.
        CommonDate::UserData.Record = 10;
        UiResultPanel& result = OpenResult(game, 9, c.level);
        EXPECT_EQ(CommonDate::UserData.Record, c.recordAfter);
        EXPECT_EQ(CommonDate::UserData.MapId, 1);
        EXPECT_EQ(result.ContentLab->GetText(), c.content);
        EXPECT_EQ(result.TitleLab->GetText(), "Game Over");
        EXPECT_EQ(result.AdLab->GetText(), "Receive");
        CloseNow(game, result);
    }
}

TEST(ResultScreen, TextsFollowTheSystemLanguage) {
    Stage::TestWorld::Options options;
    options.languageTag = "zh";
    StartedGame game(options);
    // Map 5 falls into the 13 percent step, as in the level mode table above.
    CommonDate::UserData.MapId = 5;
    CommonDate::IsWin = true;
    UiResultPanel& result = OpenResult(game, 3, 3);
    EXPECT_EQ(result.TitleLab->GetText(), "闯关胜利");
    EXPECT_EQ(result.ContentLab->GetText(), "超越了13%的小伙伴");
    EXPECT_EQ(result.AdLab->GetText(), "双倍领取");
}

TEST(ResultScreen, EachWayBackPaysItsCoinsOnceAndShowsTheMenu) {
    struct Case {
        bool wujin;
        const char* button;
        std::vector<int> paid;
    };
    // Every row scores 30. In level mode the menu button pays the score and the video doubles it
    // to 60. In endless mode the video pays the plain 30 and the menu button pays nothing; the
    // empty list means that no AddCoin event is sent at all, not even one of zero.
    const std::vector<Case> cases = {
        {false, "Btn_Menu", {30}},
        {false, "Btn_Ad", {60}},
        {true, "Btn_Menu", {}},
        {true, "Btn_Ad", {30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.wujin ? "endless " : "level ") + c.button);
        StartedGame game;
        std::vector<int> paid;
        int owner = 0;
        EventControl::AddListener(&owner, "AddCoin",
                                  Stage::Delegate<int>([&paid](int coin) { paid.push_back(coin); }));
        CommonDate::IsWujin = c.wujin;
        // The menu exists, hidden, before the result opens. Comparing pointers at the end then
        // proves that going back shows this very panel and does not create a second one.
        UiMenuPanel* menu = game.WinLayer().NewChildPanel<UiMenuPanel>(UiResultPanel::MenuPath, {});
        ASSERT_NE(menu, nullptr);
        menu->Hide();
        OpenResult(game, 30, 5);
        ASSERT_TRUE(game.Tap(c.button));
        game.World().Step();
        EventControl::RemvoeListener(&owner);
        EXPECT_EQ(paid, c.paid);
        EXPECT_TRUE(game.World().HasLine(std::string("[Debug] ") + c.button));
        EXPECT_EQ(game.WinLayer().FindChildPanel<UiResultPanel>(), nullptr);
        EXPECT_EQ(game.WinLayer().GetChildPanel<UiMenuPanel>(), menu);
        EXPECT_TRUE(menu->Owner().ActiveInHierarchy());
    }
}

// A game that earned nothing offers nothing to double or receive, and going home plays no coin
// flight on the menu.
TEST(ResultScreen, AGameThatPaysNothingDoesNotPretendTo) {
    for (bool wujin : {false, true}) {
        SCOPED_TRACE(wujin ? "endless" : "level");
        StartedGame game;
        CommonDate::IsWujin = wujin;
        CommonDate::IsWin = false;
        UiMenuPanel* menu = game.WinLayer().NewChildPanel<UiMenuPanel>(UiResultPanel::MenuPath, {});
        ASSERT_NE(menu, nullptr);
        menu->Hide();
        // Taken before the result opens, so that coins added at any later moment would show in the
        // last check.
        const int coins = CommonDate::UserData.Coin;
        UiResultPanel& result = OpenResult(game, 0, 0);
        EXPECT_EQ(game.Find("Btn_Ad"), nullptr);
        // The way home stands where the offer would have been.
        const auto at = [&](const char* name) {
            // Looks the objects up below the panel itself, because game.Find has just returned
            // null for the offer's button, whose position is still needed here.
            return TrellEngine::StageExtend::GetRectTransform(
                       TrellEngine::StageExtend::GetChildByName(&result.Owner(), name))
                ->AnchoredPosition();
        };
        EXPECT_EQ(at("Btn_Menu"), at("Btn_Ad"));
        ASSERT_TRUE(game.Tap("Btn_Menu"));
        game.World().Step();
        EXPECT_TRUE(menu->Owner().ActiveInHierarchy());
        EXPECT_FALSE(menu->CoinAnim->ActiveSelf());
        // Waits just past the menu's own coin delay, so a payment that was merely postponed would
        // have arrived by now.
        game.World().StepSeconds(UiMenuPanel::CoinDelay + 0.1);
        EXPECT_EQ(CommonDate::UserData.Coin, coins);
    }
}

TEST(ResultScreen, TheScreenWaitsForTheRewardAndALateRewardPaysNothingTwice) {
    StartedGame game;
    CommonDate::IsWujin = false;
    std::vector<int> paid;
    int owner = 0;
    EventControl::AddListener(&owner, "AddCoin",
                              Stage::Delegate<int>([&paid](int coin) { paid.push_back(coin); }));
    // Where the video is a real one, its reward comes later from the platform.
    game.World().GetEngine().SetPlatform(Stage::PlatformKind::Android);

    OpenResult(game, 30, 5);
    ASSERT_TRUE(game.Tap("Btn_Ad"));
    // A full second without a reward must neither pay nor close the screen.
    game.World().StepSeconds(1.0);
    EXPECT_TRUE(paid.empty());
    ASSERT_NE(game.Find("Btn_Menu"), nullptr);
    // Called by hand in place of the platform. Only now are the doubled coins paid, 2 * 30 = 60,
    // and the screen closes.
    TrellEngine::AdManager::Instance()->AdHandler();  // the reward arrives
    game.World().Step();
    EXPECT_EQ(paid, std::vector<int>{60});
    EXPECT_EQ(game.WinLayer().FindChildPanel<UiResultPanel>(), nullptr);

    // The second round runs in the same game with the same listener, so the first payment is
    // dropped from the list.
    paid.clear();
    OpenResult(game, 30, 5);
    ASSERT_TRUE(game.Tap("Btn_Ad"));
    game.World().Step();
    ASSERT_TRUE(game.Tap("Btn_Menu"));  // the player gives up on the video
    game.World().Step(2);
    // This reward comes after the screen has gone. Were it still honoured, the list would read 30,
    // 60 and not just the 30 paid by the menu button.
    TrellEngine::AdManager::Instance()->AdHandler();
    game.World().Step();
    EXPECT_EQ(paid, std::vector<int>{30});
    EventControl::RemvoeListener(&owner);
}

// A won and a lost level read differently at a glance; the endless card shows neither emblem.
TEST(ResultScreenLook, AWonAndALostLevelShowDifferentEmblemsAndColours) {
    // The first two fields are the input, the last two say which emblem must be visible. The
    // endless case has win false and still expects no lost emblem, so the mode takes precedence
    // over the win flag.
    struct Case {
        bool wujin, win;
        bool won, lost;
    };
    for (const Case c :
         {Case{false, true, true, false}, Case{false, false, false, true}, Case{true, false, false, false}}) {
        SCOPED_TRACE(testing::Message() << "endless " << c.wujin << ", win " << c.win);
        StartedGame game;
        CommonDate::IsWujin = c.wujin;
        CommonDate::IsWin = c.win;
        UiResultPanel& result = OpenResult(game, 5, 5);
        const auto shows = [&](const char* name) {
            Stage::SceneObject* emblem = TrellEngine::StageExtend::GetChildByName(&result.Owner(), name);
            // A missing emblem counts as not shown, so an expected false holds whether the object
            // is hidden or absent.
            return emblem && emblem->ActiveInHierarchy();
        };
        EXPECT_EQ(shows("Img_Won"), c.won);
        EXPECT_EQ(shows("Img_Lost"), c.lost);
        // A lost level's card, backdrop and title turn cool; the others keep the warm cream.
        const Stage::Image* card = TrellEngine::StageExtend::GetImageByName(&result.Owner(), "Card");
        // Comparing two booleans checks both directions: a lost level must have this colour, and
        // the other two cases must not.
        EXPECT_EQ(card->GetColor() == UiResultPanel::LostCard, c.lost);
        EXPECT_EQ(result.TitleLab->GetColor() == UiResultPanel::LostTitle, c.lost);
        // The mode is tested first in choosing the picture's name; the endless case has win false
        // and would otherwise be saved as the lost card.
        Testing::LookCase{"en", 720, 1280}.Save(
            game.World(), c.wujin ? "result_card_endless" : (c.win ? "result_card_won" : "result_card_lost"));
    }
}

}  // namespace
}  // namespace Mirel
