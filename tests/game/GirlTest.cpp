// The girl: jump, landings with points and combo, side hits, the contact queue.
#include <gtest/gtest.h>

#include <cmath>

#include "bridges/SDKManager.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ResourceStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/tween/Tween.h"
#include "framework/scene/StageExtend.h"
#include "game/Doufu.h"
#include "tests/game/GameSceneFixture.h"

namespace Mirel {
namespace {

using Testing::GameScene;
using Testing::Outcome;
using TrellEngine::StageExtend;

std::string TofuState(Stage::SceneObject* tofu) {
    auto* anim = StageExtend::GetChildByName(tofu, "Anim")->Get<Stage::Animator>();
    return anim ? anim->CurrentState() : "";
}

TEST(Girl, CentredLandingsBuildTheComboAndAnOffCentreOneResetsIt) {
    GameScene game;
    game.Start(true);
    const float offsets[] = {0, 20, -30, 45, 10, 150};
    for (float px : offsets) {
        ASSERT_EQ(game.LandAt(px), Outcome::Landed) << px;
        ASSERT_TRUE(game.WaitForBlock());
    }
    EXPECT_EQ(game.Scores, (std::vector<int>{2, 3, 4, 5, 5, 1}));
    EXPECT_EQ(game.TheGirl().Score, 20);
    EXPECT_EQ(game.TheGirl().Lianji, 0);
    EXPECT_EQ(game.TheGirl().Level, 6);
    // Each landing sends its points before it vibrates.
    EXPECT_EQ(game.VibrationsAtScore, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(game.Vibrations(), 6);
}

TEST(Girl, WithVibrationOffALandingDoesNotVibrate) {
    GameScene game;
    TrellEngine::SDKManager::IsVibrate = false;
    game.Start(true);
    EXPECT_EQ(game.LandAt(0), Outcome::Landed);
    EXPECT_EQ(game.Scores.size(), 1u);
    EXPECT_EQ(game.Vibrations(), 0);
}

TEST(Girl, TheComboStopsGrowingAtTwelve) {
    GameScene game;
    game.Start(true);
    for (int n = 1; n <= 13; ++n) {
        ASSERT_EQ(game.LandAt(0), Outcome::Landed) << n;
        EXPECT_EQ(game.TheGirl().Lianji, std::min(n, 12)) << n;
        ASSERT_TRUE(game.WaitForBlock());
    }
    // The thirteenth plays "AudioClip/combo_12" again: every combo step has its clip.
    for (int n = 1; n <= 12; ++n)
        EXPECT_TRUE(game.World().GetEngine().Resources().Load<Stage::AudioClip>("AudioClip/combo_" +
                                                                                std::to_string(n)))
            << n;
    EXPECT_EQ(game.Scores.back(), 5);
}

TEST(Girl, LandingOffsetsDecideCentredAndWorried) {
    struct Case {
        float px;
        int points;
        const char* tofu;
        const char* girl;
    };
    // Blocks from either side; an offset of exactly 0.5 is not centred, 3.0 is near the edge.
    const Case table[] = {{49, 2, "doufu_drop", "drop"},
                          {50, 1, "doufu_drop", "drop"},
                          {299, 1, "doufu_drop", "drop"},
                          {300, 1, "doufu_drop_", "warry_"},
                          {-300, 1, "doufu_drop_", "warry_"}};
    for (const Case& c : table) {
        GameScene game;
        game.Start(true);
        ASSERT_EQ(game.LandAt(c.px), Outcome::Landed) << c.px;
        ASSERT_TRUE(game.LastDisX());
        EXPECT_NEAR(*game.LastDisX(), std::fabs(c.px) / 100, 1e-5f) << c.px;
        if (c.px == 50 || std::fabs(c.px) == 300) {
            EXPECT_EQ(*game.LastDisX(), std::fabs(c.px) / 100);  // the bounds exactly
        }
        ASSERT_EQ(game.Scores.size(), 1u);
        EXPECT_EQ(game.Scores[0], c.points) << c.px;
        const std::string side = game.Director().Dir == -1 ? "left" : "right";
        const std::string suffix = std::string(c.tofu).back() == '_' ? side : "";
        EXPECT_EQ(TofuState(&game.Director().TrProps->Child(1)->Owner()), c.tofu + suffix) << c.px;
        const std::string girlSuffix = std::string(c.girl).back() == '_' ? side : "";
        EXPECT_EQ(game.TheGirl().Anim->CurrentState(), c.girl + girlSuffix) << c.px;
        // The reaction shows for 0.5 s, then the still picture is back.
        game.World().StepSeconds(0.55);
        EXPECT_FALSE(
            StageExtend::GetChildByName(&game.Director().TrProps->Child(1)->Owner(), "Anim")->ActiveSelf());
        EXPECT_TRUE(
            StageExtend::GetChildByName(&game.Director().TrProps->Child(1)->Owner(), "Image")->ActiveSelf());
    }
}

TEST(Girl, ASideHitEndsTheGameStopsTheJumpAndAsksForARevive) {
    GameScene game;
    game.Start(true);
    game.HoldBlockAt(-900);
    game.Director().JumpHandler();
    game.World().Step(2);    // just off the ground
    game.HoldBlockAt(-330);  // its right side reaches her feet
    ASSERT_EQ(game.StepUntilOutcome(1.0), Outcome::Hit);
    const double hitAt = game.Now();
    EXPECT_TRUE(game.World().HasLine("游戏结束"));
    EXPECT_TRUE(game.World().HasLine("RightHitTrigger..."));
    EXPECT_TRUE(game.TheGirl().TriggerList.empty());
    EXPECT_FALSE(game.TheGirl().IsTrigger);
    EXPECT_EQ(game.TheGirl().Anim->CurrentState(), "hit_right");
    EXPECT_EQ(TofuState(game.Spawner().DoufuObj.Get()), "doufu_hit_left");
    game.World().StepSeconds(1.5);
    // Thrown right and up to 1; the jump's rise to 2.2 and its fall to 0 did not go on.
    EXPECT_FLOAT_EQ(game.TheGirl().GetTransform().LocalPosition().x, 2);
    EXPECT_FLOAT_EQ(game.TheGirl().GetTransform().LocalPosition().y, 1);
    ASSERT_EQ(game.FuhuoTimes.size(), 1u);
    EXPECT_NEAR(game.FuhuoTimes[0] - hitAt, 1.0, 1.5 / 60);
    // The block stopped where it was and no other block came.
    EXPECT_FALSE(game.BlockAnimator().Enabled());
    EXPECT_TRUE(game.TheGirl().IsJump);
}

TEST(Girl, TheSlidingBlockStopsAfterAHit) {
    GameScene game;
    game.Start(true);
    ASSERT_EQ(game.StepUntilOutcome(), Outcome::Hit);  // no jump
    game.World().Step();
    const float x = game.Block().GetTransform().LocalPosition().x;
    game.World().StepSeconds(1.0);
    EXPECT_FLOAT_EQ(game.Block().GetTransform().LocalPosition().x, x);
    EXPECT_EQ(game.TheGirl().Anim->CurrentState(), game.Spawner().Dir == 1 ? "hit_right" : "hit_left");
}

TEST(Girl, OnlyTheFirstOfTwoQueuedContactsIsHandled) {
    {
        GameScene game;  // a landing first: the hit behind it is dropped with the queue
        game.Start(true);
        game.HoldBlockAt(0);
        Girl& girl = game.TheGirl();
        girl.TrTrigger = &StageExtend::GetChildByName(&game.Block(), "DropTrigger")->GetTransform();
        girl.TriggerList = {0, 1};
        game.World().Step();
        EXPECT_EQ(girl.Level, 1);
        EXPECT_FALSE(CommonDate::GameOver);
        game.World().StepSeconds(0.25);
        EXPECT_TRUE(girl.TriggerList.empty());
        EXPECT_FALSE(girl.IsTrigger);
        EXPECT_FALSE(CommonDate::GameOver);
    }
    {
        GameScene game;  // a hit first: the landing behind it is dropped at once
        game.Start(true);
        game.HoldBlockAt(-900);
        Girl& girl = game.TheGirl();
        girl.TriggerList = {-1, 0};
        game.World().Step();
        EXPECT_TRUE(CommonDate::GameOver);
        EXPECT_TRUE(girl.TriggerList.empty());
        game.World().StepSeconds(0.5);
        EXPECT_EQ(girl.Level, 0);
        EXPECT_EQ(girl.Anim->CurrentState(), "hit_left");
    }
}

TEST(Girl, ATapInTheAirIsRefusedAndOneRightAfterALandingIsTaken) {
    GameScene game;
    game.Start(true);
    game.HoldBlockAt(-900);
    game.Director().JumpHandler();
    game.World().Step(30);
    const float y = game.TheGirl().GetTransform().LocalPosition().y;
    game.World().ClearLines();
    game.Director().JumpHandler();  // in the fall: nothing
    EXPECT_FALSE(game.World().HasLine("JumpHandler"));
    game.World().Step();
    EXPECT_LT(game.TheGirl().GetTransform().LocalPosition().y, y);
    // A whole jump without a block under her takes one second.
    game.World().StepSeconds(0.55);
    EXPECT_FALSE(game.TheGirl().IsJump);
    EXPECT_FLOAT_EQ(game.TheGirl().GetTransform().LocalPosition().y, 0);

    ASSERT_EQ(game.LandAt(0), Outcome::Landed);
    EXPECT_FALSE(game.TheGirl().IsJump);
    game.Director().JumpHandler();  // her fall onto the new top is still running
    EXPECT_TRUE(game.TheGirl().IsJump);
    // The old fall ends during the new jump; she stays in the air until the new one ends.
    game.World().StepSeconds(0.5);
    EXPECT_TRUE(game.TheGirl().IsJump);
    EXPECT_GT(game.TheGirl().GetTransform().LocalPosition().y, 1);
}

TEST(Girl, HitHandlerWithAnotherCodeOnlyShakesTheTofu) {
    GameScene game;
    game.Start(true);
    game.HoldBlockAt(-900);
    game.TheGirl().HitHandler(0);
    EXPECT_EQ(game.TheGirl().GetTransform().LocalPosition(), (Stage::Vec3{0, 0, 0}));
    EXPECT_FALSE(Stage::Tween::IsTweening(game.TheGirl().GetTransform()));
    EXPECT_TRUE(StageExtend::GetChildByName(game.Spawner().DoufuObj.Get(), "Anim")->ActiveSelf());
}

}  // namespace
}  // namespace Mirel
