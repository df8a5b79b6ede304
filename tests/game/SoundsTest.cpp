// What the player hears, taken from the audio layer: every clip a play starts with, in order,
// for each game event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/GameSceneFixture.h"
#include "tests/game/HeardClips.h"

namespace Mirel {
namespace {

using Testing::GameScene;
using Testing::Heard;
using Testing::Outcome;

TEST(Sounds, JumpLandPanicAndEachComboStepAreHeard) {
    GameScene game;
    game.Start(true);
    Heard heard(game.World().GetEngine());
    // Twelve centred landings: the jump, then the landing's thud and its combo step; the
    // thirteenth repeats the twelfth step.
    for (int n = 1; n <= 13; ++n) {
        SCOPED_TRACE(n);
        ASSERT_EQ(game.LandAt(0), Outcome::Landed);
        const std::string combo = "AudioClip/combo_" + std::to_string(std::min(n, 12));
        EXPECT_EQ(heard.Take(),
                  (std::vector<std::string>{"AudioClip/1_GirlJump", "AudioClip/5_GirlLand", combo}));
        ASSERT_TRUE(game.WaitForBlock());
    }
    // Off centre: the thud alone; near the edge (3.0 and more): the squeak of panic.
    ASSERT_EQ(game.LandAt(150), Outcome::Landed);
    EXPECT_EQ(heard.Take(), (std::vector<std::string>{"AudioClip/1_GirlJump", "AudioClip/5_GirlLand"}));
    ASSERT_TRUE(game.WaitForBlock());
    ASSERT_EQ(game.LandAt(305), Outcome::Landed);
    EXPECT_EQ(heard.Take(), (std::vector<std::string>{"AudioClip/1_GirlJump", "AudioClip/GirlPanic"}));
}

TEST(Sounds, AHitIsHeard) {
    GameScene game;
    game.Start(true);
    Heard heard(game.World().GetEngine());
    ASSERT_EQ(game.StepUntilOutcome(8.0), Outcome::Hit);
    EXPECT_EQ(heard.Take(), std::vector<std::string>{"AudioClip/4_GirlHit"});
}

TEST(Sounds, TheWinFanfareComesAFifthOfASecondAfterTheWinningLanding) {
    GameScene game;
    game.Start(false, 1);
    const int target = SceneMgr::LevelTarget(1);
    for (int n = 1; n < target; ++n) {
        ASSERT_EQ(game.LandAt(150), Outcome::Landed) << n;
        ASSERT_TRUE(game.WaitForBlock());
    }
    Heard heard(game.World().GetEngine());
    ASSERT_EQ(game.LandAt(150), Outcome::Landed);
    ASSERT_TRUE(CommonDate::IsWin);
    heard.Take();
    game.World().StepSeconds(0.15);
    EXPECT_TRUE(heard.Take().empty());
    game.World().StepSeconds(0.1);
    EXPECT_EQ(heard.Take(), std::vector<std::string>{"AudioClip/9_Celebrate"});
}

}  // namespace
}  // namespace Mirel
