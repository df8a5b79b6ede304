// The play screen over a started game: its level display, taps that make the girl jump, the score
// with its floating points, and the one revive offer per game.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/events/EventControl.h"
#include "framework/scene/StageExtend.h"
#include "game/CommonDate.h"
#include "game/Girl.h"
#include "game/SceneMgr.h"
#include "game/screens/UiFuhuoPanel.h"
#include "game/screens/UiPlayPanel.h"
#include "game/screens/UiResultPanel.h"
#include "tests/game/screens/ScreensFixture.h"

namespace Mirel {
namespace {

using Testing::StartedGame;
using TrellEngine::EventControl;

// Opens the play screen directly on the window layer, without going through the menu, so each test
// picks the mode and the level itself.
class PlayScreen : public ::testing::Test {
protected:
    // The progress is static and outlives the world; a value left by one test would show up in the
    // progress bar of the next.
    ~PlayScreen() override { SceneMgr::CurProgress = 0; }

    // Mode and level are written before the panel is made, because its set-up reads them for the
    // level labels and for hiding them in endless mode.
    UiPlayPanel& Open(bool wujin, int mapId = 1) {
        CommonDate::IsWujin = wujin;
        CommonDate::UserData.MapId = mapId;
        UiPlayPanel* play = game.WinLayer().NewChildPanel<UiPlayPanel>("UI/UIPlay/UiPlayPanel", {});
        EXPECT_NE(play, nullptr);
        play->Show();
        game.World().Step();
        return *play;
    }
    std::string TextOf(const char* name) {
        return TrellEngine::StageExtend::GetTextByName(panel(), name)->GetText();
    }
    Stage::SceneObject* panel() { return &game.WinLayer().GetChildPanel<UiPlayPanel>()->Owner(); }
    Girl& TheGirl() { return *SceneMgr::Instance()->GirlScript; }

    StartedGame game;
};

TEST_F(PlayScreen, SetUpShowsTheLevelsInLevelModeOnlyAndReportsItself) {
    struct Case {
        bool wujin;
        int mapId;
        bool levelShown;
    };
    // Level 4 shows 4 and 5 as the current and next level. In endless mode the labels are written
    // all the same, but their group is hidden.
    for (const Case c : {Case{false, 4, true}, Case{true, 4, false}}) {
        SCOPED_TRACE(c.wujin ? "endless" : "level");
        game.World().ClearLines();
        UiPlayPanel& play = Open(c.wujin, c.mapId);
        EXPECT_EQ(play.CurLevelLab->GetText(), "4");
        EXPECT_EQ(play.NextLevelLab->GetText(), "5");
        EXPECT_EQ(play.TrLevel->Owner().ActiveInHierarchy(), c.levelShown);
        EXPECT_FALSE(play.TrFlowText->Owner().ActiveSelf());
        EXPECT_FLOAT_EQ(play.ProgressImg->FillAmount(), 0.0f);
        EXPECT_EQ(play.ScoreLab->GetText(), "0");  // the template's text until the first point
        EXPECT_EQ(game.World().LinesContaining("UM Event key:PlayCount").size(), 1u);
        // Destroys the panel, so the next case makes a new one and its set-up runs and reports
        // itself again.
        play.CloseImmediate();
        game.World().Step();
    }
}

TEST_F(PlayScreen, TapJumpsUnlessTheGameIsOver) {
    Open(false);
    SceneMgr::Instance()->GameStart();
    game.World().Step();

    // The refused tap comes first, while the girl has not jumped yet; after a jump it could not be
    // told from an accepted one. The tap itself succeeds, since the element stays active.
    CommonDate::GameOver = true;
    ASSERT_TRUE(game.Tap("Obj_Operate"));
    game.World().Step();
    EXPECT_NE(TheGirl().GetActionType(), ActionType::Jump);
    EXPECT_FALSE(game.World().HasLine("跳跃"));

    CommonDate::GameOver = false;
    ASSERT_TRUE(game.Tap("Obj_Operate"));
    game.World().Step();
    EXPECT_EQ(TheGirl().GetActionType(), ActionType::Jump);
    EXPECT_TRUE(game.World().HasLine("[Debug] 跳跃"));
}

TEST_F(PlayScreen, AFirstGameSaysTapToJumpUntilTheFirstTap) {
    for (int played : {0, 1}) {
        SCOPED_TRACE(testing::Message() << played << " games played");
        // Set before Open, and the case with one game played shows that the hint is for the very
        // first game only.
        CommonDate::UserData.PlayCount = played;
        UiPlayPanel& play = Open(true);
        SceneMgr::Instance()->GameStart();
        game.World().StepSeconds(1.5);
        EXPECT_EQ(play.TapHintObj->ActiveInHierarchy(), played == 0);
        ASSERT_TRUE(game.Tap("Obj_Operate"));  // the hint does not catch the tap
        game.World().Step();
        EXPECT_EQ(TheGirl().GetActionType(), ActionType::Jump);
        EXPECT_FALSE(play.TapHintObj->ActiveInHierarchy());
        play.CloseImmediate();
        game.World().Step();
    }
    // The profile is global, so the count is put back for the tests that follow.
    CommonDate::UserData.PlayCount = 0;
}

TEST_F(PlayScreen, ScoresAddUpAndFloatAwayWithTheProgress) {
    UiPlayPanel& play = Open(false);
    EventControl::Dispatch(nullptr, "AddScore", 7);
    // The bar takes the progress at the moment points arrive, so it is set before the second
    // score. The total adds up to 7 + 5 = 12, while the floating text shows only the latest
    // points, "+5".
    SceneMgr::CurProgress = 0.25f;
    EventControl::Dispatch(nullptr, "AddScore", 5);
    EXPECT_EQ(play.Score, 12);
    EXPECT_EQ(play.ScoreLab->GetText(), "12");
    EXPECT_EQ(play.FlowTextLab->GetText(), "+5");
    EXPECT_TRUE(play.TrFlowText->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(play.ProgressImg->FillAmount(), 0.25f);

    game.World().StepSeconds(0.25);
    const Stage::Vec3 halfway = play.TrFlowText->LocalPosition();
    // At half the time a circular ease-out has covered sqrt(1 - 0.25), about 0.87 of the way:
    // roughly 69 of 80 across and 21 of 24 up. A linear flight would give 40 and 12 and fail.
    EXPECT_GT(halfway.x, 40.0f);  // circular ease-out: well past half the way at half the time
    EXPECT_GT(halfway.y, 12.0f);
    game.World().StepSeconds(0.3);
    EXPECT_FALSE(play.TrFlowText->Owner().ActiveSelf());
    EXPECT_NEAR(play.TrFlowText->LocalPosition().x, 80.0f, 0.01f);
    EXPECT_NEAR(play.TrFlowText->LocalPosition().y, 24.0f, 0.01f);
}

// The flights are independent: the first ends at 0.5 s, the second, begun at 0.3 s, at 0.8 s. At
// 0.55 s the end of the first has hidden the text they share.
TEST_F(PlayScreen, AQuickSecondScoreRestartsTheTextWhichTheFirstFlightStillHides) {
    UiPlayPanel& play = Open(true);
    EventControl::Dispatch(nullptr, "AddScore", 1);
    game.World().StepSeconds(0.3);
    EventControl::Dispatch(nullptr, "AddScore", 3);
    // The second score moves the text back to its origin at once instead of going on from where
    // the first flight had taken it.
    EXPECT_EQ(play.TrFlowText->LocalPosition(), (Stage::Vec3{0, 0, 0}));
    EXPECT_EQ(play.FlowTextLab->GetText(), "+3");
    game.World().StepSeconds(0.25);  // the first flight has ended, the second has not
    EXPECT_FALSE(play.TrFlowText->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(play.ProgressImg->FillAmount(), 0.0f);  // endless: no progress
}

TEST_F(PlayScreen, TheReviveIsOfferedOnceThenTheSecondHitEndsTheGame) {
    UiPlayPanel& play = Open(false);
    EventControl::Dispatch(nullptr, "Fuhuo");
    UiFuhuoPanel* revive = play.GetChildPanel<UiFuhuoPanel>();
    ASSERT_NE(revive, nullptr);
    EXPECT_TRUE(revive->Owner().ActiveInHierarchy());
    EXPECT_TRUE(play.IsFuhuo);

    revive->CloseImmediate();  // as if revived by a video, without the director's part
    game.World().Step();
    // The offer is used up for this game, so the second hit opens no revive panel and ends the
    // game. The play screen then gives way to the result.
    EventControl::Dispatch(nullptr, "Fuhuo");
    EXPECT_EQ(play.FindChildPanel<UiFuhuoPanel>(), nullptr);
    game.World().StepSeconds(1.6);  // the director shows the result 1.5 s after the game is over
    EXPECT_EQ(game.WinLayer().FindChildPanel<UiPlayPanel>(), nullptr);
    UiResultPanel* result = game.WinLayer().GetChildPanel<UiResultPanel>();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->Owner().ActiveInHierarchy());
}

TEST_F(PlayScreen, AClosedScreenNoLongerListens) {
    UiPlayPanel& play = Open(false);
    // Kept as a bare address for the listener table, since the panel is gone by the time it is
    // looked up.
    const void* owner = &play;
    EventControl::Dispatch(nullptr, "AddScore", 1);  // closed while its points are still rising
    play.CloseImmediate();
    game.World().Step();
    EXPECT_EQ(EventControl::EventInfoDict().count(owner), 0u);
    EventControl::Dispatch(nullptr, "AddScore", 2);  // must reach no dead screen
    EventControl::Dispatch(nullptr, "Fuhuo");
    // Runs past the end of the flight that was under way at closing, so a tween still holding the
    // destroyed text would show itself here.
    game.World().StepSeconds(0.6);
    EXPECT_EQ(game.WinLayer().FindChildPanel<UiPlayPanel>(), nullptr);
}

// At every screen shape the floating "+N" ends beside the score, not somewhere below it.
TEST(PlayScreenShapes, TheFloatingPointsEndBesideTheScore) {
    struct Case {
        int width, height;
    };
    // A 9:16 phone, a much taller one and a 3:4 tablet, as the layout scales differently with each
    // shape.
    for (const Case c : {Case{720, 1280}, Case{1080, 2340}, Case{1536, 2048}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Stage::TestWorld::Options options;
        options.screenWidth = c.width;
        options.screenHeight = c.height;
        StartedGame game(options);
        UiPlayPanel* play = game.WinLayer().NewChildPanel<UiPlayPanel>("UI/UIPlay/UiPlayPanel", {});
        play->Show();
        game.World().Step();
        EventControl::Dispatch(nullptr, "AddScore", 3);
        game.World().StepSeconds(UiPlayPanel::FlowTime + 0.1);
        auto* flow = dynamic_cast<Stage::UiRect*>(play->TrFlowText.Get());
        ASSERT_NE(flow, nullptr);
        const Stage::Vec2 end = Stage::ElementProbe::CentreOnScreen(*flow);
        const Stage::Vec2 score = Stage::ElementProbe::CentreOnScreen(
            *TrellEngine::StageExtend::GetRectTransform(&play->ScoreLab->Owner()));
        // The limits are shares of the screen so that they fit all shapes. At 720x1280 the text
        // must end within 64 pixels of the score's height, and to its right by less than 216.
        EXPECT_LT(std::abs(end.y - score.y), 0.05f * static_cast<float>(c.height));
        EXPECT_GT(end.x - score.x, 0.0f);
        EXPECT_LT(end.x - score.x, 0.3f * static_cast<float>(c.width));
    }
}

}  // namespace
}  // namespace Mirel
