#pragma once
// Player: the character of the task AI sample. It knows the two task givers, the parent of the
// enemies and where it is heading; the AI's leaves (TaskAiNodes.h) steer it through these
// operations. Its transforms come from the scene; any of them may be missing or destroyed, in
// which case the operations that need them do nothing (and a missing target is never reached).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace TrellEngine::AI {

class Player : public Stage::Component {
public:
    /// Units per second that Move() walks.
    static constexpr float kWalkSpeed = 10.0f;
    /// The reach set when a task is taken.
    static constexpr float kTaskReach = 1.5f;

    Stage::Ref<Stage::Transform> TrEnemys;  // its children are the enemies
    Stage::Ref<Stage::Transform> TrNpc1, TrNpc2;
    Stage::Ref<Stage::Transform> TrTarget;
    Stage::Ref<Stage::Transform> TrCurTaskNpc;
    float LimitDistance = 0.0f;
    /// The enemies as they were before the first frame; nothing else reads it.
    std::vector<Stage::Ref<Stage::Transform>> enemys;

    /// A frame's step toward the target along the character's own axes.
    void Move();
    /// The target is nearer than LimitDistance.
    bool IsInAttackRange() const;
    /// Removes the target enemy (deactivates it).
    void Attack();
    /// The nearest active enemy, which becomes the target (none: no target).
    Stage::Transform* GetNearestEnemy();
    void GetTask1();
    void GetTask2();
    /// Heads back to the current task's giver.
    void FinishTask();

protected:
    void OnFirstFrame() override;

private:
    void TakeTask(const Stage::Ref<Stage::Transform>& giver);
    void ShowAllEnemies();
};

}  // namespace TrellEngine::AI
