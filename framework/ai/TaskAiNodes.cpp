/*
 * Implements the leaf nodes through which a behaviour tree steers a Player. Each Update that needs
 * the Player looks it up afresh through the node's controller, then delegates the work to it and
 * translates the outcome into a Status. The nodes share no data directly: a search leaves its
 * result in the Player's target, which the move, range and attack nodes then use.
 */
#include "framework/ai/TaskAiNodes.h"

#include "engine/core/Time.h"
#include "framework/ai/AiController.h"
#include "framework/ai/Player.h"
#include "framework/log/Log.h"

namespace TrellEngine::AI {
namespace {

Player* PlayerOf(const Behavior& node) {
    // The cast yields null for an absent controller or one of another type, so callers have a
    // single null case to handle.
    auto* controller = dynamic_cast<AiController*>(node.Controller());
    return controller ? controller->Player.Get() : nullptr;
}

/// Adds the frame time while below a second; true once the second is full.
bool SecondElapsed(float& nowTime) {
    // The test comes before the addition, so the tick that fills the second still returns false:
    // with 0.5 s frames, two ticks return false and the third returns true.
    if (nowTime < 1.0f) {
        nowTime += Stage::Time::Delta();
        return false;
    }
    return true;
}

}  // namespace

CndRoleInRange::CndRoleInRange(AiController* controller) : Condition(controller) {}

Status CndRoleInRange::Update() {
    Player* player = PlayerOf(*this);
    if (!player || !player->IsInAttackRange()) return Status::FAILURE;
    Log::Critical("到达目的地...");
    return Status::SUSCCESS;
}

TaskAction::TaskAction(AiController* controller) : Action(controller) {}

void TaskAction::OnInitialize() {
    Log::Debug(" --- 准备接受任务 ---");
    _nowTime = 0;
}

Status TaskAction::Update() {
    if (!SecondElapsed(_nowTime)) return Status::RUNNING;
    Log::Debug(" --- 接受任务成功 ---");
    return Status::SUSCCESS;
}

MoveAction::MoveAction(AiController* controller) : Action(controller) {}

Status MoveAction::Update() {
    if (Player* player = PlayerOf(*this)) player->Move();
    return Status::RUNNING;
}

SearchEnemyAction::SearchEnemyAction(AiController* controller) : Action(controller) {}

Status SearchEnemyAction::Update() {
    Player* player = PlayerOf(*this);
    // GetNearestEnemy also retargets the Player; tr only keeps this node's own reference to the
    // result.
    tr = player ? player->GetNearestEnemy() : nullptr;
    return tr ? Status::SUSCCESS : Status::FAILURE;
}

AttackAction::AttackAction(AiController* controller) : Action(controller) {}

Status AttackAction::Update() {
    if (!SecondElapsed(_nowTime)) return Status::RUNNING;
    // The target is looked up when the second is over, so the attack hits whatever the Player is
    // aiming at by then.
    if (Player* player = PlayerOf(*this)) player->Attack();
    return Status::SUSCCESS;
}

FinishTaskAction::FinishTaskAction(AiController* controller) : Action(controller) {}

Status FinishTaskAction::Update() {
    if (Player* player = PlayerOf(*this)) player->FinishTask();
    return Status::SUSCCESS;
}

}  // namespace TrellEngine::AI
