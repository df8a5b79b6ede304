// Is the game fair? A bot that watches the block wins a level and climbs a hundred floors; a sweep
// of every jump moment shows that each jump ends in a landing or a hit, and that centred and
// near-edge landings can both be reached at the slowest and the fastest speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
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

struct SweepResult {
    int jumps = 0, landed = 0, hit = 0, passed = 0, centred = 0, nearEdge = 0;
    float minD = 100, maxD = 0;
};

/// A new game whose first block comes from `dir` and slides at `speed`; false when it could not
/// be had.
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

SweepResult Sweep(GameScene& game, int dir, float speed) {
    // Without a jump the block reaches her after this many frames.
    EXPECT_TRUE(StartWith(game, dir, speed));
    int contact = 0;
    while (!CommonDate::GameOver && contact < 600) {
        game.World().Step();
        ++contact;
    }
    SweepResult out;
    for (int frame = 0; frame < contact; ++frame) {
        if (!StartWith(game, dir, speed)) break;
        game.World().Step(frame);
        if (CommonDate::GameOver) continue;  // the jump would come after the contact
        game.Scores.clear();
        game.World().ClearLines();
        game.Director().JumpHandler();
        ++out.jumps;
        const Outcome outcome = game.StepUntilOutcome(3.0);
        if (outcome == Outcome::Landed) {
            ++out.landed;
            const float d = game.LastDisX().value_or(-1);
            out.minD = std::min(out.minD, d);
            out.maxD = std::max(out.maxD, d);
            if (d < 0.5f) ++out.centred;
            if (d >= 3.0f) ++out.nearEdge;
        } else if (outcome == Outcome::Hit) {
            ++out.hit;
        } else {
            ++out.passed;
            ADD_FAILURE() << "the block passed under her: speed " << speed << ", side " << dir
                          << ", jump at frame " << frame;
        }
    }
    std::cout << "[ figures  ] speed " << speed << " from " << (dir == 1 ? "left" : "right") << ": "
              << out.jumps << " jump moments, " << out.landed << " landings (" << out.centred << " centred, "
              << out.nearEdge << " near the edge, d " << out.minD << " .. " << out.maxD << "), " << out.hit
              << " hits, " << out.passed << " passed under\n";
    return out;
}

TEST(Fairness, EveryJumpMomentEndsInALandingOrAHit) {
    GameScene game;
    Stage::Random::Seed(3);
    CommonDate::IsWujin = true;
    for (float speed : {0.5f, 1.0f}) {
        SweepResult both;
        for (int dir : {1, -1}) {
            const SweepResult r = Sweep(game, dir, speed);
            EXPECT_EQ(r.passed, 0);
            EXPECT_GT(r.landed, 0);
            EXPECT_GT(r.hit, 0);
            both.centred += r.centred;
            both.nearEdge += r.nearEdge;
        }
        EXPECT_GT(both.centred, 0) << "speed " << speed;
        EXPECT_GT(both.nearEdge, 0) << "speed " << speed;
    }
}

}  // namespace
}  // namespace Mirel
