// The director in the real game scene: a level won, the stack and the desk, labels, revive, zoom,
// the way back to the menu.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/TextMesh.h"
#include "engine/tween/Tween.h"
#include "game/SceneMgr.h"
#include "tests/game/GameSceneFixture.h"

namespace Mirel {
namespace {

using Stage::SceneObject;
using Testing::GameScene;
using Testing::Outcome;
using TrellEngine::StageExtend;

// Reads the text whether or not the label is visible, so visibility needs its own ActiveSelf
// check. The tofu must have a "Text" child with a TextMesh, as neither lookup is checked for null.
std::string LabelOf(SceneObject* tofu) {
    return StageExtend::GetChildByName(tofu, "Text")->Get<Stage::TextMesh>()->Text();
}

// Looks at the scene before Start is called: the references are found, the girl stands idle, and
// the base block is the only one in the stack.
TEST(SceneMgr, SetUpFindsTheSceneAndBuildsTheGirlAndTheBaseBlock) {
    GameScene game;
    SceneMgr& director = game.Director();
    // An ASSERT, because the lines below dereference these references.
    ASSERT_TRUE(director.TrGirl && director.TrProps && director.TrDesk && director.TrFinish &&
                director.TrMap);
    EXPECT_EQ(director.TrMap->LocalPosition(), (Stage::Vec3{0, 0, 760}));
    EXPECT_FALSE(director.TrFinish->Owner().ActiveSelf());
    ASSERT_TRUE(director.CreateProps);
    ASSERT_TRUE(director.GirlObj);
    EXPECT_EQ(director.GirlObj->Name(), "role_0");
    EXPECT_EQ(director.GirlScript->Anim->CurrentState(), "idle");
    ASSERT_EQ(director.TrProps->ChildCount(), 1u);
    EXPECT_EQ(director.TrProps->Child(0)->Owner().Name(), "doufu_0");
}

// Plays level 1 to its end and checks, landing by landing, that progress, the game-over flag and
// the height of the stack agree with the finish marker.
TEST(SceneMgr, LevelOneIsWonOnTheTenthLandingAtTheFinishMarker) {
    GameScene game;
    game.Start(false, 1);
    SceneMgr& director = game.Director();
    EXPECT_TRUE(director.TrFinish->Owner().ActiveSelf());
    // The target of level 1 is 10 and the tenth block's foot is at 100 * (10 - 1) = 900, so the
    // marker sits there and not at 1000.
    EXPECT_FLOAT_EQ(director.TrFinish->LocalPosition().y, 900);
    for (int n = 1; n <= 10; ++n) {
        ASSERT_EQ(game.LandAt(0), Outcome::Landed) << "landing " << n;
        EXPECT_FLOAT_EQ(SceneMgr::CurProgress, static_cast<float>(n) / 10.0f);
        EXPECT_EQ(CommonDate::GameOver, n == 10);
        // Block n stands 100 units above block n-1; its foot is at 100 (n - 1) over the desk.
        Stage::Transform* block = director.TrProps->Child(static_cast<std::size_t>(n));
        // Position is in world units, where 100 local units make 1.0; block 4, for example, stands
        // 3.0 above the desk.
        EXPECT_NEAR(block->Position().y - director.TrDesk->Position().y, (n - 1) * 1.0f, 1e-3f) << n;
        // No block follows the tenth landing, so waiting for one then would fail.
        if (n < 10) {
            ASSERT_TRUE(game.WaitForBlock());
        }
    }
    EXPECT_TRUE(CommonDate::IsWin);
    game.World().StepSeconds(0.3);
    // The desk has gone down 100 units for each of the ten landings.
    EXPECT_FLOAT_EQ(director.TrDesk->LocalPosition().y, -1000);
    // The tenth block's foot is where the finish marker sits.
    const float foot = director.TrProps->Child(10)->Position().y;
    EXPECT_NEAR(foot, director.TrFinish->Position().y, 1e-3f);
    EXPECT_FALSE(director.CreateProps->Owner().ActiveSelf());  // no block after the win
    EXPECT_NE(StageExtend::GetChildByName(&director.GirlObj->GetTransform(), "TX_Win"), nullptr);
    game.World().StepSeconds(0.5);
    EXPECT_EQ(game.TheGirl().Anim->CurrentState(), "win");
}

TEST(SceneMgr, LevelTargetsGrowWithTheLevel) {
    // The values fit 8 + 2 * mapId up to level 10 and 20 + mapId from 11 on. The table holds both
    // sides of the change: 10 gives 28 and 11 gives 31.
    const std::pair<int, int> table[] = {{1, 10}, {2, 12}, {5, 18}, {10, 28}, {11, 31}, {12, 32}, {20, 40}};
    for (auto [mapId, target] : table) EXPECT_EQ(SceneMgr::LevelTarget(mapId), target) << mapId;
}

// Child 0 is the base block, so the block of landing n is child n and carries the label "Layer n".
// The sliding block keeps its label hidden until it has landed.
TEST(SceneMgr, EndlessModeLabelsTheFloorsAndHidesTheFinish) {
    GameScene game;
    game.Start(true);
    SceneMgr& director = game.Director();
    EXPECT_FALSE(director.TrFinish->Owner().ActiveSelf());
    EXPECT_EQ(LabelOf(&director.TrProps->Child(0)->Owner()), "Layer 0");
    EXPECT_FALSE(StageExtend::GetChildByName(game.Spawner().DoufuObj.Get(), "Text")->ActiveSelf());
    for (int n = 1; n <= 3; ++n) {
        ASSERT_EQ(game.LandAt(120), Outcome::Landed);
        EXPECT_EQ(LabelOf(&director.TrProps->Child(static_cast<std::size_t>(n))->Owner()),
                  "Layer " + std::to_string(n));
        ASSERT_TRUE(game.WaitForBlock());
    }
    // Endless mode has no target to measure against, so progress stays 0 after three landings.
    EXPECT_FLOAT_EQ(SceneMgr::CurProgress, 0);
}

TEST(SceneMgr, FloorLabelsFollowTheSystemLanguage) {
    const std::pair<const char*, const char*> table[] = {{"zh", "第1层"}, {"ja", "床 1"}};
    for (auto [tag, text] : table) {
        // The language is part of the world's options and must be set before the game is built, so
        // each language gets a game of its own.
        Stage::TestWorld::Options options;
        options.languageTag = tag;
        GameScene game(options);
        game.Start(true);
        ASSERT_EQ(game.LandAt(0), Outcome::Landed);
        EXPECT_EQ(LabelOf(&game.Director().TrProps->Child(1)->Owner()), text) << tag;
    }
}

TEST(SceneMgr, ReviveSendsTheNextBlockOneSecondLaterAndTheGameGoesOn) {
    GameScene game;
    game.Start(true);
    ASSERT_EQ(game.LandAt(0), Outcome::Landed);
    ASSERT_TRUE(game.WaitForBlock());
    ASSERT_EQ(game.LandAt(200), Outcome::Landed);
    ASSERT_TRUE(game.WaitForBlock());
    ASSERT_EQ(game.StepUntilOutcome(), Outcome::Hit);  // no jump: the block runs into her
    const int score = game.TheGirl().Score;
    // Kept so that the loop below can tell the new block from the one that hit her.
    const std::uint64_t hitBlock = game.BlockId();
    // The request for a revive comes one second after a hit; 1.2 s lets it pass before the player
    // accepts.
    game.World().StepSeconds(1.2);

    game.Director().FuhuoHandler();
    const double revived = game.Now();
    EXPECT_FALSE(CommonDate::GameOver);
    EXPECT_EQ(game.TheGirl().GetTransform().LocalPosition(), (Stage::Vec3{0, 0, 0}));
    EXPECT_EQ(game.TheGirl().Anim->CurrentState(), "ready");
    while (game.BlockId() == hitBlock && game.Now() < revived + 2) game.World().Step();
    // The loop gives up after two seconds, and this check then fails. The tolerance is one and a
    // half frames at 60 frames a second.
    EXPECT_NEAR(game.Now() - revived, 1.0, 1.5 / 60);
    ASSERT_EQ(game.LandAt(0), Outcome::Landed);
    // Two landings before the hit and one after it: the block that hit her is not counted.
    EXPECT_EQ(game.Director().Cnt, 3);
    EXPECT_EQ(game.TheGirl().Level, 3);
    // The landings at 0 and 200 gave 2 and 1 points, and the second ended the combo. A centred
    // landing therefore earns 2 again, taking the score from 3 to 5.
    EXPECT_EQ(game.TheGirl().Score, score + 2);
}

TEST(SceneMgr, GameOverZoomsATallStackIntoView) {
    struct Case {
        int cnt;
        float scale;
        float y;
    };
    // The scales fit 5 / cnt, capped at 1: ten floors give 0.5 and twenty 0.25, while four would
    // give 1.25 and stay at 1. The map moves up from four floors on, before it starts to shrink.
    const Case table[] = {{3, 1.0f, 0}, {4, 1.0f, 250}, {10, 0.5f, 250}, {20, 0.25f, 250}};
    GameScene game;
    for (const Case& c : table) {
        // One game serves all four cases, so each starts from the menu, where the map's scale is 1
        // again.
        game.Director().GoMenu();
        game.World().Step();
        // Setting the count directly spares the landings; the zoom is worked out from Cnt and not
        // from the blocks present.
        game.Director().Cnt = c.cnt;
        game.Director().GameOver();
        game.World().StepSeconds(0.4);
        EXPECT_FLOAT_EQ(game.Director().TrMap->LocalScale().x, c.scale) << c.cnt;
        EXPECT_FLOAT_EQ(game.Director().TrMap->LocalPosition().y, c.y) << c.cnt;
    }
}

TEST(SceneMgr, BlocksFarBelowTheScreenAreHiddenUntilTheZoomShowsTheStack) {
    GameScene game;
    game.Start(true);
    SceneMgr& director = game.Director();
    // With the base block the stack has ShownFloors + 3 blocks. The lowest three are hidden, and
    // floor 3 is the first of the ShownFloors that remain.
    const int landings = static_cast<int>(SceneMgr::ShownFloors) + 2;
    for (int n = 0; n < landings; ++n) {
        ASSERT_EQ(game.LandAt(0), Outcome::Landed) << n;
        ASSERT_TRUE(game.WaitForBlock());
    }
    game.World().StepSeconds(0.6);  // the last landing's tofu animation is over
    auto shown = [&](std::size_t floor, const char* part) {
        return StageExtend::GetChildByName(&director.TrProps->Child(floor)->Owner(), part)->ActiveSelf();
    };
    ASSERT_EQ(director.TrProps->ChildCount(), static_cast<std::size_t>(landings) + 1);
    for (std::size_t floor : {0u, 1u, 2u}) {  // the base and the first two: three below the shown ones
        EXPECT_FALSE(shown(floor, "Image")) << floor;
        EXPECT_FALSE(shown(floor, "Text")) << floor;
    }
    EXPECT_TRUE(shown(3, "Image"));
    EXPECT_TRUE(shown(3, "Text"));
    EXPECT_EQ(LabelOf(&director.TrProps->Child(3)->Owner()), "Layer 3");

    director.GameOver();
    // No frame is stepped after GameOver, so the hidden blocks must be back by the time the call
    // returns.
    for (std::size_t floor = 0; floor < director.TrProps->ChildCount(); ++floor) {
        EXPECT_TRUE(shown(floor, "Image")) << floor;
        EXPECT_TRUE(shown(floor, "Text")) << floor;
        EXPECT_FALSE(shown(floor, "Anim")) << floor;  // the zoom does not replay their landings
    }
}

TEST(SceneMgr, GoMenuLeavesOnlyTheBaseBlockAndNoSlidingBlock) {
    GameScene game;
    game.Start(true);
    for (int n = 0; n < 3; ++n) {
        ASSERT_EQ(game.LandAt(0), Outcome::Landed);
        ASSERT_TRUE(game.WaitForBlock());
    }
    game.World().StepSeconds(0.3);
    SceneMgr& director = game.Director();
    // This pointer is only compared later, never followed, since the old girl may be gone by then.
    const SceneObject* oldGirl = director.GirlObj.Get();
    director.GoMenu();
    // Objects that are being destroyed may still be counted until a frame has run, so the child
    // counts are read after one.
    game.World().Step();
    EXPECT_EQ(director.TrProps->ChildCount(), 1u);
    // Both must be empty: the last WaitForBlock left a sliding block under CreateProps, and
    // PropObj must not go on pointing at it.
    EXPECT_EQ(director.CreateProps->GetTransform().ChildCount(), 0u);
    EXPECT_FALSE(director.CreateProps->PropObj);
    EXPECT_EQ(director.TrDesk->LocalPosition(), (Stage::Vec3{0, 0, 0}));
    EXPECT_EQ(director.TrMap->LocalScale(), (Stage::Vec3{1, 1, 1}));
    EXPECT_NE(director.GirlObj.Get(), oldGirl);
    EXPECT_EQ(director.GirlScript->Score, 0);
    EXPECT_EQ(director.GirlScript->Level, 0);
}

TEST(SceneMgr, ASkinChangeRebuildsTheGirlAndTheStack) {
    GameScene game;
    // The ids in the profile are set to the same numbers as the arguments below, so the two agree
    // whichever one the rebuild reads.
    CommonDate::UserData.CurSkinId = 7;
    CommonDate::UserData.CurToufuId = 4;
    game.Director().ChangeRole(7);
    game.Director().ChangeDoufu(4);
    game.World().Step();
    EXPECT_EQ(game.Director().GirlObj->Name(), "role_7");
    // Still one block: the new base replaces the old one and is not stacked on top of it.
    ASSERT_EQ(game.Director().TrProps->ChildCount(), 1u);
    EXPECT_EQ(game.Director().TrProps->Child(0)->Owner().Name(), "doufu_4");
}

}  // namespace
}  // namespace Mirel
