// The girl: jump, landings with points and combo, side hits, the contact queue.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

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
    game.World().Step(41);
    // Thrown right and up, coming down to 1; the jump's rise to 2.2 and its fall to 0 did not go on.
    EXPECT_FLOAT_EQ(game.TheGirl().GetTransform().LocalPosition().x, 2);
    EXPECT_NEAR(game.TheGirl().GetTransform().LocalPosition().y, 1, 0.1);
    EXPECT_GE(game.TheGirl().GetTransform().LocalPosition().y, 1);
    game.World().StepSeconds(0.8);
    ASSERT_EQ(game.FuhuoTimes.size(), 1u);
    EXPECT_NEAR(game.FuhuoTimes[0] - hitAt, 1.0, 1.5 / 60);
    // The block stopped where it was and no other block came.
    EXPECT_FALSE(game.BlockAnimator().Enabled());
    EXPECT_TRUE(game.TheGirl().IsJump);
}

/// How far her head is above the bottom of the tallest view (a 1080 x 2340 phone), world units.
float HeadOverTheBottomOfTheView(GameScene& game) {
    const Stage::Transform& tr = game.TheGirl().GetTransform();
    return tr.Position().y + 2.2f * tr.LossyScale().y + 3.6f * 2340 / 1080;
}

// A hit throws her up and sideways as before, then knocks her off the stack: clear of the top
// block's end and down out of view, where the end-of-game zoom does not bring her back; a revive
// puts her back on top of the stack.
TEST(Girl, AHitKnocksHerOffTheStackOutOfViewAndAReviveSetsHerBackOnTop) {
    for (int floors : {0, 3, 12}) {
        SCOPED_TRACE(testing::Message() << floors << " floors");
        GameScene game;
        game.Start(true);
        for (int n = 0; n < floors; ++n) {
            ASSERT_EQ(game.LandAt(n % 2 == 0 ? 280 : -150), Outcome::Landed);
            ASSERT_TRUE(game.WaitForBlock());
        }
        game.World().StepSeconds(0.3);
        game.HoldBlockAt(-900);
        game.Director().JumpHandler();
        game.World().Step(2);
        game.HoldBlockAt(-330);  // its right side reaches her feet
        ASSERT_EQ(game.StepUntilOutcome(1.0), Outcome::Hit);
        game.World().StepSeconds(1.6);
        const Stage::Transform& girl = game.TheGirl().GetTransform();
        const Stage::Transform& top =
            *game.Director().TrProps->Child(game.Director().TrProps->ChildCount() - 1);
        EXPECT_GT(girl.Position().x - top.Position().x,
                  (300 + 50) * top.LossyScale().x);  // its end, her half width
        EXPECT_LT(HeadOverTheBottomOfTheView(game), 0);
        EXPECT_FALSE(Stage::Tween::IsTweening(girl));
        game.Director().GameOver();
        game.World().StepSeconds(0.5);
        EXPECT_LT(HeadOverTheBottomOfTheView(game), 0);
    }
    GameScene game;
    game.Start(true);
    ASSERT_EQ(game.LandAt(0), Outcome::Landed);
    ASSERT_TRUE(game.WaitForBlock());
    game.World().StepSeconds(0.3);
    game.HoldBlockAt(-900);
    game.Director().JumpHandler();
    game.World().Step(2);
    game.HoldBlockAt(-330);
    ASSERT_EQ(game.StepUntilOutcome(1.0), Outcome::Hit);
    game.World().StepSeconds(0.9);  // falling
    game.Director().FuhuoHandler();
    game.World().StepSeconds(1.0);
    EXPECT_EQ(game.TheGirl().GetTransform().LocalPosition(), (Stage::Vec3{0, 0, 0}));
    EXPECT_EQ(game.TheGirl().Anim->CurrentState(), "ready");
}

// Frame by frame through a jump onto a block: the landing (sound, tofu face, floor label,
// sparkle) fires on the frame her soles reach the block's top, within one frame's fall, and from
// then on her soles stay on that block while the desk sinks.
TEST(Girl, TheLandingIsTheFrameHerFeetMeetTheBlock) {
    for (float px : {0.0f, 200.0f, -305.0f}) {
        SCOPED_TRACE(testing::Message() << "block at " << px);
        GameScene game;
        game.Start(true);
        // Up above the block's top, then the block is put under her.
        game.HoldBlockAt(-900);
        game.Director().JumpHandler();
        game.World().Step(20);
        game.HoldBlockAt(px);
        const Stage::Transform& girl = game.TheGirl().GetTransform();
        const float scale = game.Director().TrProps->LossyScale().y;
        const float blockTop =
            StageExtend::GetChildByName(&game.Block(), "TrProp")->GetTransform().Position().y + 100 * scale;
        float previous = girl.Position().y;
        int frames = 0;
        while (game.TheGirl().Level == 0 && frames < 120) {
            previous = girl.Position().y;
            game.World().Step();
            ++frames;
        }
        ASSERT_EQ(game.TheGirl().Level, 1);
        // The frame before, her soles were still above the top, and not by more than what she
        // falls in a frame now; on the landing frame they are on it.
        const float fallPerFrame = 2 * Girl::JumpHeight / Girl::FallTime / 60 * girl.LossyScale().y;
        EXPECT_GT(previous, blockTop);
        EXPECT_LT(previous - blockTop, fallPerFrame * 1.5f);
        std::cout << "[ figures  ] block at " << px << ": landing on frame " << frames
                  << " of the fall watch; soles " << (previous - blockTop) * 100 / scale / 100
                  << " px above its top the frame before (a frame's fall: "
                  << fallPerFrame * 100 / scale / 100 << " px)\n";
        const Stage::Transform& landed = *game.Director().TrProps->Child(1);
        EXPECT_NEAR(landed.Position().y + 100 * scale, blockTop, 0.02);
        for (int i = 0; i < 20; ++i) {
            EXPECT_NEAR(girl.Position().y, landed.Position().y + 100 * scale, 1e-3) << "frame " << i;
            game.World().Step();
        }
        EXPECT_NEAR(girl.LocalPosition().y, 0, 1e-3);
    }
}

// A landing at any offset leaves the landed block exactly where the sliding one was: nothing
// moves sideways under her, and the sliding block is not drawn beside its landed copy.
TEST(Girl, ALandedBlockStaysWhereSheLandedOnIt) {
    for (float px : {0.0f, 120.0f, -260.0f, 305.0f, -315.0f}) {
        SCOPED_TRACE(testing::Message() << "block at " << px);
        GameScene game;
        game.Start(true);
        game.HoldBlockAt(-900);
        game.Director().JumpHandler();
        game.World().Step(20);
        game.HoldBlockAt(px);
        Stage::SceneObject* sliding = &game.Block();
        const float carriedX = StageExtend::GetChildByName(sliding, "TrProp")->GetTransform().Position().x;
        ASSERT_EQ(game.StepUntilOutcome(), Outcome::Landed);
        const Stage::Transform& landed = *game.Director().TrProps->Child(1);
        EXPECT_FLOAT_EQ(landed.Position().x, carriedX);
        game.World().StepSeconds(0.5);
        EXPECT_FLOAT_EQ(landed.Position().x, carriedX);
    }
    // An ended block is hidden at once, before the frame's drawing, though it is destroyed only
    // at the frame's end.
    GameScene game;
    game.Start(true);
    Stage::SceneObject* ended = &game.Block();
    game.Spawner().FinishHandler();
    EXPECT_TRUE(ended->IsMarkedForDestruction());
    EXPECT_FALSE(ended->ActiveInHierarchy());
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
