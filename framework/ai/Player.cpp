/*
 * Moves a character toward one current target and switches that target between a task giver and
 * the nearest enemy. Taking a task sets the reach, aims at the giver and wakes the enemies; a
 * search then retargets to an enemy, Attack deactivates it, and FinishTask aims at the remembered
 * giver again. TrTarget is the shared state: Move, IsInAttackRange and Attack work on whatever was
 * written there last.
 */
#include "framework/ai/Player.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "framework/log/Log.h"

namespace TrellEngine::AI {

void Player::OnFirstFrame() {
    enemys.clear();
    if (Stage::Transform* parent = TrEnemys.Get())
        for (std::size_t i = 0; i < parent->ChildCount(); ++i) enemys.emplace_back(parent->Child(i));
}

void Player::Move() {
    Stage::Transform* target = TrTarget.Get();
    if (!target) return;
    Stage::Transform& self = GetTransform();
    const Stage::Vec3 offset = target->Position() - self.Position();
    const float length = offset.Length();
    // Standing exactly on the target gives no direction, and the division below would be by zero.
    if (length <= 0.0f) return;
    // The offset is reduced to length 1 first, so distance does not affect speed: a 0.02 s frame
    // walks 10 * 0.02 = 0.2 units.
    const Stage::Vec3 step = offset / length * (Stage::Time::Delta() * kWalkSpeed);
    // Along its own axes: the step turns with the character.
    self.SetPosition(self.Position() + self.Rotation().Rotate(step));
}

bool Player::IsInAttackRange() const {
    const Stage::Transform* target = TrTarget.Get();
    // The comparison is strict: with a reach of 1.5, a distance of 1.4 counts and 1.5 does not. At
    // the initial LimitDistance of 0 nothing is in range.
    return target && Stage::Vec3::Distance(GetTransform().Position(), target->Position()) < LimitDistance;
}

void Player::Attack() {
    Log::Info("Ai 攻击怪物结束...");
    if (Stage::Transform* target = TrTarget.Get()) target->Owner().SetActive(false);
}

Stage::Transform* Player::GetNearestEnemy() {
    Stage::Transform* nearest = nullptr;
    if (Stage::Transform* parent = TrEnemys.Get()) {
        const Stage::Vec3 here = GetTransform().Position();
        float best = 9999999.0f;
        for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
            Stage::Transform* enemy = parent->Child(i);
            if (!enemy->Owner().ActiveSelf()) continue;
            const float distance = Stage::Vec3::Distance(here, enemy->Position());
            if (distance < best) {  // strictly nearer: the first of equals wins
                best = distance;
                nearest = enemy;
            }
        }
    }
    // Written even when the search found nothing, so an old target does not survive an empty
    // search.
    TrTarget = nearest;
    return nearest;
}

void Player::GetTask1() {
    TakeTask(TrNpc1);
    ShowAllEnemies();
}

void Player::GetTask2() {
    TakeTask(TrNpc2);
    Log::Info("接取任务..." + (TrNpc2 ? TrNpc2->ToString() : std::string("null")));
    ShowAllEnemies();
}

// The giver is stored twice because a later enemy search overwrites TrTarget, while TrCurTaskNpc
// keeps the way back for FinishTask.
void Player::TakeTask(const Stage::Ref<Stage::Transform>& giver) {
    LimitDistance = kTaskReach;
    TrTarget = giver;
    TrCurTaskNpc = giver;
}

void Player::FinishTask() {
    TrTarget = TrCurTaskNpc;
}

void Player::ShowAllEnemies() {
    if (Stage::Transform* parent = TrEnemys.Get())
        for (std::size_t i = 0; i < parent->ChildCount(); ++i) parent->Child(i)->Owner().SetActive(true);
}

}  // namespace TrellEngine::AI
