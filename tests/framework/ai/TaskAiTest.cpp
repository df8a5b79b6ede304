/*
 * Runs the task AI frame by frame and judges it from outside, by the lines it logs and the places
 * its hero reaches. TaskScene builds the hero, givers and enemies inside a TestWorld that the test
 * has created first, and each world step then lets the controller tick its tree. Steps turns the
 * log into short words so that whole task cycles can be compared as lists. One test also looks
 * into the tree for a node's status, and the last one checks the simple mover and follower without
 * any AI.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/TestWorld.h"
#include "framework/ai/AiController.h"
#include "framework/ai/CharacterMove.h"
#include "framework/ai/FollowCamera.h"
#include "framework/ai/Player.h"
#include "framework/ai/Selector.h"
#include "framework/ai/Sequence.h"

namespace {

using namespace TrellEngine::AI;
using Stage::SceneObject;
using Stage::Vec3;

// The position is set after the parent is attached. The one parent used here sits at the origin,
// so local and world positions agree.
SceneObject* Place(const std::string& name, Vec3 at, SceneObject* parent = nullptr) {
    SceneObject* object = SceneObject::Create(name, parent);
    object->GetTransform().SetPosition(at);
    return object;
}

// The sample's cast: a character, two givers and a parent of enemies.
struct TaskScene {
    SceneObject* hero;
    Player* player;
    AiController* ai;
    SceneObject* enemies;

    // Enemies are created in list order, so child i of the parent is named "Enemy" plus i + 1, and
    // the tests rely on that index. The controller is added last, when the player's references are
    // already filled in.
    TaskScene(Vec3 heroAt, Vec3 npc1, Vec3 npc2, const std::vector<Vec3>& enemyPositions) {
        hero = Place("Hero", heroAt);
        enemies = Place("Enemies", {});
        for (std::size_t i = 0; i < enemyPositions.size(); ++i)
            Place("Enemy" + std::to_string(i + 1), enemyPositions[i], enemies);
        player = hero->AddComponent<Player>();
        player->TrNpc1 = &Place("Npc1", npc1)->GetTransform();
        player->TrNpc2 = &Place("Npc2", npc2)->GetTransform();
        player->TrEnemys = &enemies->GetTransform();
        ai = hero->AddComponent<AiController>();
    }
    Vec3 HeroAt() const { return hero->GetTransform().Position(); }
};

// The AI's log lines as short words, in order.
std::vector<std::string> Steps(const Stage::TestWorld& world) {
    // Each text is searched for as a part of a log line, so the surrounding decoration does not
    // matter. A line containing several of the texts would add several words, in table order.
    static const std::vector<std::pair<std::string, std::string>> words = {
        {"接取任务AI", "take"},
        {"接取任务...", "task2"},
        {"到达目的地", "reach"},
        {"准备接受任务", "wait"},
        {"接受任务成功", "done"},
        {"攻击怪物结束", "kill"},
        {"行为树执行完成,状态为SUSCCESS", "end"},
    };
    std::vector<std::string> steps;
    for (const auto& line : world.Lines())
        for (const auto& [text, word] : words)
            if (line.text.find(text) != std::string::npos) steps.push_back(word);
    return steps;
}

// A cycle is 14 words: the task is taken, the giver reached and waited for, three enemies are
// reached and killed, and the giver is visited again. Two cycles plus the opening "take" of a
// third make 29 words, and the loop stops there or after 2400 frames.
TEST(TaskAiTest, TwoFullCyclesWalkWaitHuntThreeReturnAndHandIn) {
    Stage::TestWorld world;
    Stage::Random::Seed(7);
    // Both givers stand at the same place, so either task walks the same way.
    TaskScene scene({0, 0, 0}, {-6, 0, 0}, {-6, 0, 0}, {{4, 0, 0}, {8, 0, 0}, {0, 5, 0}});
    std::vector<std::string> expected;
    for (int cycle = 0; cycle < 2; ++cycle) {
        for (const char* step : {"take", "reach", "wait", "done", "reach", "kill", "reach", "kill", "reach",
                                 "kill", "reach", "wait", "done", "end"})
            expected.push_back(step);
    }
    expected.push_back("take");
    std::vector<std::string> steps;
    for (int frame = 0; frame < 60 * 40 && steps.size() < expected.size(); ++frame) {
        world.Step();
        // The list is rebuilt from the whole log every frame, so "task2" has to be removed each
        // time. Without that, the result would depend on whether the line was logged.
        steps = Steps(world);
        std::erase(steps, "task2");
    }
    EXPECT_EQ(steps, expected);
    // The third task has just been taken: its enemies are back.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(scene.enemies->Child(i)->ActiveSelf()) << "shown again";
}

// The hero starts 5, 3 and 9 units from the enemies, so Enemy2 falls first. From anywhere on the
// way to (3, 0, 0), Enemy1 is at most about 5.8 away and Enemy3 at least 9, which fixes the rest
// of the order.
TEST(TaskAiTest, EnemiesFallNearestFirstAndEachStepWaitsASecondAtItsPlace) {
    Stage::TestWorld world;
    TaskScene scene({0, 0, 0}, {0, 1, 0}, {0, 1, 0}, {{0, 5, 0}, {3, 0, 0}, {0, -9, 0}});
    std::vector<std::string> order;
    std::vector<double> waits;
    double waitStart = -1;
    for (int frame = 0; frame < 60 * 12 && order.size() < 3; ++frame) {
        // Remembering the log's length limits the inner loop to lines written during this frame,
        // so each wait or kill is handled once.
        const std::size_t before = world.Lines().size();
        world.Step();
        for (std::size_t i = before; i < world.Lines().size(); ++i) {
            const std::string& text = world.Lines()[i].text;
            if (text.find("准备接受任务") != std::string::npos) waitStart = world.GetEngine().GameTime();
            if (text.find("接受任务成功") != std::string::npos)
                waits.push_back(world.GetEngine().GameTime() - waitStart);
            if (text.find("攻击怪物结束") == std::string::npos) continue;
            // The one that fell this frame (the search has already picked the next target).
            for (std::size_t e = 0; e < 3; ++e) {
                SceneObject* enemy = scene.enemies->Child(e);
                // Fallen enemies stay as inactive children, so those already listed must be
                // skipped to find the new one.
                if (enemy->ActiveSelf() ||
                    std::find(order.begin(), order.end(), enemy->Name()) != order.end())
                    continue;
                order.push_back(enemy->Name());
                // Within reach, plus the one step toward the next enemy taken in the same tick.
                EXPECT_LT(Vec3::Distance(scene.HeroAt(), enemy->GetTransform().Position()),
                          Player::kTaskReach + Player::kWalkSpeed / 60.0f + 1e-4f);
            }
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Enemy2", "Enemy1", "Enemy3"}));
    ASSERT_FALSE(waits.empty());
    // The first wait is the one at the giver. The tolerance of two frames, about 0.033 s, allows
    // for the wait ending on a whole frame.
    EXPECT_NEAR(waits[0], 1.0, 2.0 / 60);
}

TEST(TaskAiTest, AGiverInReachSkipsTheWalkAndReachingStopsTheWalkThatTick) {
    Stage::TestWorld world;
    TaskScene near({0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {{9, 0, 0}, {9, 1, 0}, {9, 2, 0}});
    world.Step();
    EXPECT_TRUE(world.HasLine(" --- 准备接受任务 ---"));
    EXPECT_EQ(near.HeroAt(), Vec3(0, 0, 0));
    // The first hero is destroyed and a frame is run so that its AI can't log into the second half
    // of the test.
    Stage::Destroy(near.hero);
    world.Step();

    // Far from its giver: it walks, and the tick that finds the giver in reach does not move it.
    world.ClearLines();
    TaskScene far({0, 0, 0}, {-3, 0, 0}, {-3, 0, 0}, {{9, 0, 0}, {9, 1, 0}, {9, 2, 0}});
    Vec3 previous = far.HeroAt();
    for (int frame = 0; frame < 120 && !world.HasLine("到达目的地"); ++frame) {
        // This keeps the position from before the tick. When the loop ends on the tick that logs
        // the arrival, an equal position afterwards proves that this tick did not move the hero.
        previous = far.HeroAt();
        world.Step();
    }
    ASSERT_TRUE(world.HasLine("到达目的地"));
    EXPECT_EQ(far.HeroAt(), previous);
    // The giver is 3 units away at x = -3, so the hero must have covered about half the way before
    // it counts as in reach.
    EXPECT_LT(far.HeroAt().x, -1.5f + 0.01f);
    auto root = std::dynamic_pointer_cast<Sequence>(far.ai->TreeBuilder().Root());
    ASSERT_TRUE(root);
    auto receive = std::dynamic_pointer_cast<ActiveSelector>(root->Children[0]);
    ASSERT_TRUE(receive);
    // ABORTED rather than success shows that the selector cut off the running walk when its other
    // branch took over.
    EXPECT_EQ(receive->Children[1]->NowStatus, Status::ABORTED);  // the walk
}

// The distances are 2, 2 and 1. Hiding the nearest leaves a tie, which child 0 wins by coming
// first. No frame is run, so only the direct calls act on the player.
TEST(TaskAiTest, NearestEnemyPrefersTheFirstOfEqualsAndSkipsHiddenOnes) {
    Stage::TestWorld world;
    TaskScene scene({0, 0, 0}, {9, 9, 0}, {9, 9, 0}, {{0, 2, 0}, {2, 0, 0}, {0, 1, 0}});
    scene.enemies->Child(2)->SetActive(false);
    EXPECT_EQ(scene.player->GetNearestEnemy(), &scene.enemies->Child(0)->GetTransform());
    scene.enemies->Child(0)->SetActive(false);
    scene.enemies->Child(1)->SetActive(false);
    EXPECT_EQ(scene.player->GetNearestEnemy(), nullptr);
    EXPECT_FALSE(scene.player->TrTarget);
    scene.player->Move();  // no target: stays
    EXPECT_EQ(scene.HeroAt(), Vec3(0, 0, 0));
}

TEST(CharacterHelpersTest, MoverWalksTowardItsTargetAndStopsOnItAndAFollowerSticks) {
    Stage::TestWorld world;  // 60 frames a second
    SceneObject* target = Place("Target", {3, 4, 0});
    SceneObject* walker = Place("Walker", {3, 0, 0});
    auto* move = walker->AddComponent<TrellEngine::Character::CharacterMove>();
    move->TrTarget = &target->GetTransform();
    move->Speed = 6;
    SceneObject* camera = Place("Camera", {0, 0, 0});
    camera->AddComponent<TrellEngine::Character::FollowCamera>()->TrTarget = &walker->GetTransform();

    world.Step(30);  // half a second: 3 of the 4 units, straight up toward the target
    EXPECT_NEAR(walker->GetTransform().Position().x, 3.0f, 1e-4);
    EXPECT_NEAR(walker->GetTransform().Position().y, 3.0f, 1e-3);
    world.Step(30);
    // Another half second would cover 3 units but only 1 is left, so the walker must land exactly
    // on the target.
    EXPECT_EQ(walker->GetTransform().Position(), Vec3(3, 4, 0));  // no stepping past
    // One more frame with the walker at rest makes the camera check independent of which of the
    // two components updates first.
    world.Step();
    EXPECT_EQ(camera->GetTransform().Position(), Vec3(3, 4, 0));
}

}  // namespace
