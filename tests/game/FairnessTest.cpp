// Is the game fair? A bot that watches the block wins a level and climbs a hundred floors; a sweep
// of every jump moment at every spawn speed shows that each jump ends in a landing or a hit and
// that the best timing sits in the middle of the landing window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "game/AutoPlayer.h"
#include "tests/game/GameSceneFixture.h"

namespace Mirel {
namespace {

using Testing::GameScene;
using Testing::Outcome;

struct BotRun {
    bool won = false;
    bool hit = false;
    int floors = 0;
    int centred = 0;
};

/// Lets the bot play until the level is won, it is hit, or `floors` are climbed.
BotRun PlayBot(GameScene& game, int floors, double maxSeconds) {
    AutoPlayer bot;
    const float dt = 1.0f / 60;
    BotRun run;
    const int frames = static_cast<int>(maxSeconds * 60);
    for (int i = 0; i < frames; ++i) {
        if (auto reading = AutoPlayer::Read(game.Director()))
            if (bot.Decide(*reading, dt)) game.Director().JumpHandler();
        game.World().Step();
        if (CommonDate::IsWin) run.won = true;
        if (CommonDate::GameOver && !CommonDate::IsWin) run.hit = true;
        if (run.won || run.hit || game.Director().Cnt >= floors) break;
    }
    run.floors = game.Director().Cnt;
    run.centred =
        static_cast<int>(std::count_if(game.Scores.begin(), game.Scores.end(), [](int p) { return p > 1; }));
    return run;
}

TEST(Fairness, TheBotWinsLevelFiveEveryTime) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        GameScene game;
        Stage::Random::Seed(seed);
        game.Start(false, 5);
        const BotRun run = PlayBot(game, 1000, 120);
        EXPECT_TRUE(run.won) << "seed " << seed << ", hit " << run.hit << " at floor " << run.floors;
        EXPECT_EQ(run.floors, 18);
        EXPECT_GT(run.centred, 9) << "seed " << seed;
    }
}

TEST(Fairness, TheBotClimbsAHundredFloorsInEndlessModeEveryTime) {
    for (std::uint64_t seed : {7u, 8u}) {
        GameScene game;
        Stage::Random::Seed(seed);
        game.Start(true);
        const BotRun run = PlayBot(game, 100, 400);
        EXPECT_FALSE(run.hit) << "seed " << seed << " hit at floor " << run.floors;
        EXPECT_GE(run.floors, 100) << "seed " << seed;
        std::cout << "[ figures  ] endless seed " << seed << ": " << run.floors << " floors, " << run.centred
                  << " centred landings, score " << game.TheGirl().Score << "\n";
    }
}

/// A new game whose first block comes from `dir` and slides at `speed`, just spawned; false when
/// it could not be had.
bool StartWith(GameScene& game, int dir, float speed) {
    for (int attempt = 0; attempt < 50; ++attempt) {
        game.Director().GoMenu();
        game.World().Step();
        game.Director().GameStart();
        game.World().StepSeconds(0.9);
        for (int i = 0; i < 30 && game.BlockId() == 0; ++i) game.World().Step();
        if (game.BlockId() != 0 && game.Spawner().Dir == dir) {
            game.BlockAnimator().SetSpeed(speed);
            return true;
        }
    }
    return false;
}

constexpr float kFrame = 1.0f / 60;

/// Brings the block `frames` frames into its slide at once: for a jump moment before the block
/// reaches her, the same as waiting that long, and much quicker.
void SkipFrames(GameScene& game, int frames) {
    if (frames > 0) game.BlockAnimator().Advance(kFrame * static_cast<float>(frames));
}

/// What one jump moment gives: 'C' centred landing, 'E' near the edge, 'l' another landing,
/// 'h' a hit, 'P' the block passed under her.
char Classify(Outcome outcome, float d) {
    if (outcome == Outcome::Hit) return 'h';
    if (outcome != Outcome::Landed) return 'P';
    return d < 0.5f ? 'C' : (d >= 3.0f ? 'E' : 'l');
}

char JumpAt(GameScene& game, int dir, float speed, int frame) {
    EXPECT_TRUE(StartWith(game, dir, speed));
    SkipFrames(game, frame);
    game.World().ClearLines();
    game.Director().JumpHandler();
    const Outcome outcome = game.StepUntilOutcome(3.0 / speed);
    return Classify(outcome, game.LastDisX().value_or(-1));
}

/// Frames from the spawn until a block she does not jump for hits her.
int ContactFrame(GameScene& game, int dir, float speed) {
    EXPECT_TRUE(StartWith(game, dir, speed));
    int frames = 0;
    while (!CommonDate::GameOver && frames < 600) {
        game.World().Step();
        ++frames;
    }
    return frames;
}

/// The longest run of `c` in `s`, as [first, past-the-end).
std::pair<std::size_t, std::size_t> LongestRun(const std::string& s, char c) {
    std::pair<std::size_t, std::size_t> best{0, 0};
    for (std::size_t i = 0; i < s.size();) {
        std::size_t j = i;
        while (j < s.size() && s[j] == c) ++j;
        if (j - i > best.second - best.first) best = {i, j};
        i = j > i ? j : i + 1;
    }
    return best;
}

class JumpMoments : public testing::TestWithParam<float> {};

// Tapping at every frame from the block's spawn: each jump ends in a landing or a hit, and
// centred landings sit in the middle of the landing window with near-edge ones on both sides, so
// the best timing is never the one next to a hit; a late tap costs as much as an early one.
TEST_P(JumpMoments, CentredLandingsSitInTheMiddleOfTheLandingWindow) {
    const float speed = GetParam();
    const std::size_t centredNeeded = speed <= 0.5f ? 8 : 6;
    GameScene game;
    Stage::Random::Seed(3);
    CommonDate::IsWujin = true;
    for (int dir : {1, -1}) {
        SCOPED_TRACE(testing::Message()
                     << "speed " << speed << " from the " << (dir == 1 ? "left" : "right"));
        const int contact = ContactFrame(game, dir, speed);
        std::string moments;
        for (int frame = 0; frame < contact; ++frame) moments += JumpAt(game, dir, speed, frame);
        std::cout << "[ figures  ] speed " << speed << (dir == 1 ? " left:  " : " right: ") << moments
                  << "\n";

        EXPECT_EQ(moments.find('P'), std::string::npos);
        const auto [from, to] = LongestRun(moments, 'C');
        EXPECT_GE(to - from, centredNeeded);
        // Around the centred run: near-edge landings on both sides, and no hit in between.
        const std::size_t before = moments.rfind('E', from), after = moments.find('E', to);
        ASSERT_NE(before, std::string::npos) << "no near-edge landing before the centred ones";
        ASSERT_NE(after, std::string::npos) << "no near-edge landing after the centred ones";
        EXPECT_EQ(moments.substr(before, after - before).find('h'), std::string::npos);
        // The landing window around them: as many forgiving frames after the centred run as
        // before it, give or take a few; taps later than that are hits.
        const std::size_t first = moments.find_last_of('h', from) + 1;
        const std::size_t last = moments.find('h', to);
        ASSERT_NE(last, std::string::npos);
        const std::size_t early = from - first, late = last - to;
        std::cout << "[ figures  ] speed " << speed << (dir == 1 ? " left:  " : " right: ") << "early "
                  << early << ", centred " << to - from << ", late " << late << " frames\n";
        EXPECT_LE(late, early + 3);
        EXPECT_GE(late + 6, early);
    }
}

// A jump made before the block's leading edge shows on a phone screen (360 design pixels each
// side of her) is over in time for a second jump onto that block.
TEST_P(JumpMoments, AnEarlyJumpLeavesTimeForASecondOne) {
    const float speed = GetParam();
    GameScene game;
    Stage::Random::Seed(5);
    CommonDate::IsWujin = true;
    constexpr float kHiddenBeyond = 360 + 250;  // half the view plus half a block
    for (int dir : {1, -1}) {
        SCOPED_TRACE(testing::Message() << "speed " << speed << " side " << dir);
        // The last frame at which the block is still wholly off screen.
        ASSERT_TRUE(StartWith(game, dir, speed));
        int shown = 0;
        while (std::fabs(game.Block().GetTransform().LocalPosition().x) > kHiddenBeyond && shown < 600) {
            game.World().Step();
            ++shown;
        }
        const int hidden = std::max(shown - 1, 0);
        bool landed = false;
        for (int wait = 0; wait < 240 && !landed; ++wait) {
            ASSERT_TRUE(StartWith(game, dir, speed));
            SkipFrames(game, hidden);
            const int level = game.TheGirl().Level;
            game.Director().JumpHandler();
            while (game.TheGirl().IsJump && !CommonDate::GameOver) game.World().Step();
            ASSERT_EQ(game.TheGirl().Level, level) << "the early jump landed on the block";
            if (CommonDate::GameOver) break;
            game.World().Step(wait);
            if (CommonDate::GameOver) break;
            game.Director().JumpHandler();
            landed = game.StepUntilOutcome(3.0 / speed) == Outcome::Landed;
        }
        EXPECT_TRUE(landed);
    }
}

INSTANTIATE_TEST_SUITE_P(EverySpawnSpeed, JumpMoments, testing::Values(0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f),
                         [](const testing::TestParamInfo<float>& speedInfo) {
                             return "Speed" + std::to_string(static_cast<int>(speedInfo.param * 10 + 0.5f));
                         });

}  // namespace
}  // namespace Mirel
