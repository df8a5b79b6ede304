/*
 * Runs an endless chain of tasks: SetAction picks one and installs a new tree, OnFrame ticks it,
 * and the builder's completion callback leads back to SetAction. A tree that ends in one frame
 * triggers the callback on the next frame's tick, and the new tree gets its first tick the frame
 * after that.
 */
#include "framework/ai/AiController.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "framework/ai/Decorator.h"
#include "framework/ai/Selector.h"
#include "framework/ai/Sequence.h"
#include "framework/ai/TaskAiNodes.h"
#include "framework/log/Log.h"

namespace TrellEngine::AI {
namespace {

/// An active selector of a step sequence and, as its fallback, walking.
BehaviorPtr StepOrWalk(std::shared_ptr<Sequence> step, AiController* controller) {
    // The step goes in first because a selector prefers earlier children; walking is what is left
    // when the step fails.
    auto selector = std::make_shared<ActiveSelector>();
    selector->AddChild(std::move(step));
    selector->AddChild(std::make_shared<MoveAction>(controller));
    return selector;
}

template <class... Nodes>
std::shared_ptr<Sequence> SequenceOf(Nodes... nodes) {
    // The comma fold adds the nodes from left to right, so argument order is step order.
    auto sequence = std::make_shared<Sequence>();
    (sequence->AddChild(std::move(nodes)), ...);
    return sequence;
}

}  // namespace

void AiController::OnFirstFrame() {
    // The Player must be found before SetAction runs, which takes the task through it.
    Player = Owner().Get<AI::Player>();
    _treeBuilder.TerminatedCallback = [this] { SetAction(); };
    SetAction();
}

void AiController::OnFrame() {
    _treeBuilder.Tick();
}

void AiController::SetAction() {
    Log::Warning(" --- 接取任务AI --- ");
    if (AI::Player* player = Player.Get()) {
        if (Stage::Random::Range(0, 2) == 0)
            player->GetTask1();
        else
            player->GetTask2();
    }
    // The tree is built from new nodes, so no status or repeat count of the finished one carries
    // over. It is installed even when there is no Player to take a task.
    auto root =
        SequenceOf(ReceiveTask(), std::make_shared<Repeat>(AttackAi(), kEnemiesPerTask), FinishTask());
    _treeBuilder.SetRoot(std::move(root));
}

BehaviorPtr AiController::ReceiveTask() {
    return StepOrWalk(SequenceOf(std::make_shared<CndRoleInRange>(this), std::make_shared<TaskAction>(this)),
                      this);
}

BehaviorPtr AiController::AttackAi() {
    // Searching comes before the range check and the attack last: a sequence reaches a step only
    // after the earlier ones succeeded.
    return StepOrWalk(
        SequenceOf(std::make_shared<SearchEnemyAction>(this), std::make_shared<CndRoleInRange>(this),
                   std::make_shared<AttackAction>(this)),
        this);
}

BehaviorPtr AiController::FinishTask() {
    return StepOrWalk(SequenceOf(std::make_shared<FinishTaskAction>(this),
                                 std::make_shared<CndRoleInRange>(this), std::make_shared<TaskAction>(this)),
                      this);
}

}  // namespace TrellEngine::AI
