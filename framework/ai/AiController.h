#pragma once
// AiController: the brain of the task AI sample, on the same object as its Player. Each task is
// one behaviour tree: a sequence of walking to the giver and taking the task, hunting three
// enemies one after another, and walking back to hand it in. When a tree has finished, the
// builder's completion starts the next task with a fresh tree, for ever.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/ai/BehaviorTreeBuilder.h"
#include "framework/ai/IController.h"
#include "framework/ai/Player.h"

namespace TrellEngine::AI {

class AiController : public Stage::Component, public IController {
public:
    /// How many enemies each task hunts.
    static constexpr int kEnemiesPerTask = 3;

    /// The Player on its own object, found before the first frame; empty without one.
    Stage::Ref<AI::Player> Player;

    /// The subtrees of a task: each moves toward the target until it is within reach, then
    /// does its step there.
    BehaviorPtr ReceiveTask();
    BehaviorPtr AttackAi();
    BehaviorPtr FinishTask();

    const BehaviorTreeBuilder& TreeBuilder() const { return _treeBuilder; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    /// Takes task 1 or 2 at random and installs its tree.
    void SetAction();

    BehaviorTreeBuilder _treeBuilder;
};

}  // namespace TrellEngine::AI
