#pragma once
// The leaves of the task AI sample's trees. Each is built with the AiController as its controller
// and steers the controller's Player; without a Player they fail (conditions, searches) or wait
// (moves, pauses). Kept together: each is a few lines and none is used alone.

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/ai/Behavior.h"

namespace TrellEngine::AI {

class AiController;
class Player;

/// Is the target within reach.
class CndRoleInRange : public Condition {
public:
    explicit CndRoleInRange(AiController* controller);
    Status Update() override;
};

/// A one-second pause to take or hand in a task.
class TaskAction : public Action {
public:
    explicit TaskAction(AiController* controller);
    void OnInitialize() override;
    Status Update() override;
    void OnTerminate(Status) override {}

private:
    float _nowTime = 0;
};

/// Walks toward the target; always running.
class MoveAction : public Action {
public:
    explicit MoveAction(AiController* controller);
    Status Update() override;
};

/// Picks the nearest active enemy as the target.
class SearchEnemyAction : public Action {
public:
    explicit SearchEnemyAction(AiController* controller);
    void OnInitialize() override {}
    Status Update() override;

    Stage::Transform* Found() const { return tr.Get(); }

private:
    Stage::Ref<Stage::Transform> tr;
};

/// A one-second attack that removes the target enemy.
class AttackAction : public Action {
public:
    explicit AttackAction(AiController* controller);
    void OnInitialize() override { _nowTime = 0; }
    Status Update() override;
    void OnTerminate(Status) override {}

private:
    float _nowTime = 0;
};

/// Turns back to the task's giver.
class FinishTaskAction : public Action {
public:
    explicit FinishTaskAction(AiController* controller);
    void OnInitialize() override {}
    Status Update() override;
};

}  // namespace TrellEngine::AI
