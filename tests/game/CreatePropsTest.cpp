// The spawner and the tofu reactions: sides, start placement, speeds by height, game over.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "framework/scene/StageExtend.h"
#include "game/Doufu.h"
#include "game/Prop.h"
#include "tests/game/GameSceneFixture.h"

namespace Mirel {
namespace {

using Testing::GameScene;
using TrellEngine::StageExtend;

TEST(CreateProps, EachBlockComesFromARandomSideOffScreenWithAnUnlabelledTofu) {
    GameScene game;
    game.Start(true);
    Stage::Random::Seed(5);
    std::map<int, int> sides;
    for (int n = 0; n < 200; ++n) {
        // Remembered so that the ASSERT below proves a new block was made and the old one isn't
        // being checked again.
        const std::uint64_t before = game.BlockId();
        game.CallInFrame([&] { game.Spawner().SpawerProp(); });
        CreateProps& spawner = game.Spawner();
        Stage::SceneObject& block = *spawner.PropObj;
        ASSERT_NE(block.InstanceId(), before);
        ++sides[spawner.Dir];
        EXPECT_EQ(block.Name(), spawner.Dir == 1 ? "Prop_R" : "Prop_L");
        // Dir 1 enters from the left at x -720 under the name Prop_R, so the name tells where the
        // block is heading, not where it starts.
        EXPECT_EQ(block.GetTransform().LocalPosition(),
                  (Stage::Vec3{spawner.Dir == 1 ? -720.0f : 720.0f, -208, 0}));
        ASSERT_TRUE(spawner.Prop);
        EXPECT_EQ(spawner.DoufuObj->Name(), "doufu_0");
        EXPECT_FALSE(StageExtend::GetChildByName(spawner.DoufuObj.Get(), "Text")->ActiveSelf());
    }
    EXPECT_FALSE(CommonDate::GameOver);
    // An even choice gives about 100 of 200 per side, with a standard deviation near 7, so 70
    // leaves a wide margin. The fixed seed keeps the counts the same from run to run.
    EXPECT_GT(sides[1], 70);
    EXPECT_GT(sides[-1], 70);
    // The blocks before were destroyed: one block at a time.
    EXPECT_EQ(game.Spawner().GetTransform().ChildCount(), 1u);
}

TEST(CreateProps, TheSpeedRangeWidensWithTheStack) {
    struct Case {
        int cnt;
        std::set<int> tenths;  // speed x 10
    };
    // The slowest speed stays 0.5 while the top one rises with the count: 0.6 at 10, 0.7 at 29,
    // 0.8 at 30, up to 1.0 at 59. From there it is capped, as 500 shows.
    const Case table[] = {{0, {5}},
                          {9, {5}},
                          {10, {5, 6}},
                          {29, {5, 6, 7}},
                          {30, {5, 6, 7, 8}},
                          {45, {5, 6, 7, 8, 9}},
                          {59, {5, 6, 7, 8, 9, 10}},
                          {60, {5, 6, 7, 8, 9, 10}},
                          {500, {5, 6, 7, 8, 9, 10}}};
    GameScene game;
    game.Start(true);
    Stage::Random::Seed(11);
    for (const Case& c : table) {
        // Set directly, so no stack has to be played up to this height.
        game.Director().Cnt = c.cnt;
        std::set<int> seen;
        // Enough draws to meet each speed: with six equally likely values, the chance of missing a
        // given one in 120 is (5/6)^120, about 3 in ten billion.
        for (int n = 0; n < 120; ++n) {
            game.CallInFrame([&] { game.Spawner().SpawerProp(); });
            // Rounded and not cut off, so a speed stored slightly below 0.7 still counts as 7.
            // Whole tenths also compare exactly in the set.
            seen.insert(static_cast<int>(std::lround(game.BlockAnimator().Speed() * 10)));
        }
        EXPECT_EQ(seen, c.tenths) << "Cnt " << c.cnt;
    }
}

TEST(CreateProps, WhileTheGameIsOverTheSpawnerHidesAndMakesNothing) {
    GameScene game;
    game.Start(true);
    const std::uint64_t block = game.BlockId();
    // Set by hand to end the game without playing a loss; FinishHandler must then hide the spawner
    // where it would otherwise go on to the next block.
    CommonDate::GameOver = true;
    game.Spawner().FinishHandler();
    EXPECT_FALSE(game.Spawner().Owner().ActiveSelf());
    EXPECT_EQ(game.BlockId(), block);  // kept, hidden with the spawner
    // The next game shows the spawner again and sends a new block a second after its start.
    game.Director().GoMenu();
    game.World().Step();
    game.Director().GameStart();
    EXPECT_TRUE(game.Spawner().Owner().ActiveSelf());
    game.World().StepSeconds(0.95);
    // At 0.95 s there is no block at all: the one kept from the last game is gone and the new one
    // isn't due. The next 0.1 s takes the clock to 1.05 s, past the one-second delay.
    EXPECT_EQ(game.BlockId(), 0u);
    game.World().StepSeconds(0.1);
    EXPECT_NE(game.BlockId(), 0u);
}

TEST(Doufu, StaysStillUntilPlayedAndSquashesOnRequest) {
    GameScene game;
    Stage::SceneObject* anim =
        StageExtend::GetChildByName(&game.Director().TrProps->Child(0)->Owner(), "Anim");
    auto* doufu = anim->AddComponent<Doufu>();
    anim->SetActive(true);
    ASSERT_TRUE(doufu->Anim);
    // The animator is found but switched off, so no clip moves the tofu before Play turns it on.
    EXPECT_FALSE(doufu->Anim->Enabled());
    doufu->Play("doufu_hit_left");
    EXPECT_TRUE(doufu->Anim->Enabled());
    EXPECT_EQ(doufu->Anim->CurrentState(), "doufu_hit_left");

    Stage::TestWorld& world = game.World();
    doufu->Anim->SetEnabled(false);  // the clip would also write the scale
    doufu->LianjiHandler();
    // The x scale at the end of each 0.2 s stretch: it overshoots, dips, overshoots less and is
    // back at 1.0 after 0.8 s.
    const float expected[] = {1.2f, 0.9f, 1.1f, 1.0f};
    for (float x : expected) {
        world.StepSeconds(0.2);
        EXPECT_NEAR(anim->GetTransform().LocalScale().x, x, 1e-4f);
    }
}

}  // namespace
}  // namespace Mirel
