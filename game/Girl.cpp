/*
 * Drives the girl through tweens on her transform and a queue of contacts that OnFrame reads. The
 * first queued contact decides: 0 leads to DropHandler, which has SceneMgr stack the block, stands
 * her on it and scores the landing; any other code ends the game and throws her off. IsJump
 * refuses a second jump in the air, and IsTrigger holds back further contacts while a landing
 * settles. Movements share one transform, so a new one first kills the tweens still running on it.
 */
#include "game/Girl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "bridges/SDKManager.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/WhileLive.h"
#include "engine/tween/Tween.h"
#include "framework/events/EventControl.h"
#include "framework/log/Log.h"
#include "framework/resources/SResources.h"
#include "framework/scene/StageExtend.h"
#include "framework/sound/SSoundManager.h"
#include "game/ClipsManager.h"
#include "game/CommonDate.h"
#include "game/GameTemplates.h"
#include "game/SceneMgr.h"

namespace Mirel {

using Stage::Tween;
using TrellEngine::Log;
using TrellEngine::SResources;
using TrellEngine::SSoundManager;
using TrellEngine::StageExtend;

void Girl::OnSetUp() {
    // Searched before the effect is attached below, so the effect's own objects cannot be picked.
    Anim = Owner().GetInDescendants<Stage::Animator>(true);
    // Set first, because IdleHandler plays nothing under another action.
    _actionType = ActionType::Idle;
    IdleHandler();
    auto effect = LoadTemplate("Effects/drop");
    if (Stage::SceneObject* obj = StageExtend::CreateLocalChildByPrefab(&Owner(), effect)) {
        obj->GetTransform().SetLocalPosition({0, -1, 0});
        obj->SetActive(false);
        _effectObj = obj;
    }
}

void Girl::PlayAnim(const char* state) {
    if (Stage::Animator* anim = Anim.Get()) anim->Play(state);
}

void Girl::Play(ActionType type) {
    _actionType = type;
    switch (type) {
        case ActionType::Idle:
            IdleHandler();
            break;
        case ActionType::Ready:
            ReadyHandler();
            break;
        case ActionType::Jump:
            JumpHandler();
            break;
    }
}

void Girl::IdleHandler() {
    if (_actionType == ActionType::Idle) PlayAnim("idle");
}

void Girl::ReadyHandler() {
    Lianji = 0;
    // A revive may come while she is still falling off the stack.
    Tween::KillTweensOf(GetTransform());
    GetTransform().SetLocalPosition({0, 0, 0});
    PlayAnim("ready");
    IsJump = false;
}

// The whole jump takes 1 second: 0.4 up and 0.6 down. The target height is absolute, so a jump
// begun while she is still sinking peaks at the same 2.2. IsJump clears when the fall ends, or
// earlier in DropHandler when she lands on a block.
void Girl::JumpHandler() {
    if (IsJump) return;
    IsJump = true;
    SSoundManager::PlayOnce(ClipsManager::JumpClip);
    Log::Info("JumpHandler");
    PlayAnim("jump");
    Stage::Transform& tr = GetTransform();
    // A tap right after a landing ends her sinking with the desk; the jump starts from there.
    Tween::KillTweensOf(tr);
    Tween::LocalMoveY(tr, JumpHeight, RiseTime)
        .SetEase(Stage::Ease::OutCirc)
        .OnComplete(Stage::WhileLive(this, [this, &tr] {
            Tween::LocalMoveY(tr, 0.0f, FallTime).OnComplete(Stage::WhileLive(this, [this] {
                IsJump = false;
            }));
            Tween::LocalScale(tr, Stage::Vec3{1, 1, 1}, 0.2f).OnComplete(Stage::WhileLive(this, [this] {
                PlayAnim("drop");
            }));
        }));
}

// Only the front of the list counts and the rest is thrown away: with 0 then 1 queued she has
// landed and the side contact is ignored, while 1 then 0 ends the game.
void Girl::OnFrame() {
    if (IsTrigger || TriggerList.empty()) return;
    IsTrigger = true;
    const std::int32_t c = TriggerList.front();
    if (c == 0) {
        DropHandler();
        return;
    }
    Log::Debug("游戏结束");
    IsTrigger = false;
    CommonDate::GameOver = true;
    // Stops the jump before HitHandler starts the throw; killing the tweens afterwards would end
    // the throw as well.
    Tween::KillTweensOf(GetTransform());
    HitHandler(c);
    // The throw lasts 0.7 s and the drop after it 0.8 s, so this event goes out while she is still
    // falling.
    StageExtend::Invoke(&Owner(), 1.0f, Stage::WhileLive(this, [this] {
        TrellEngine::EventControl::Dispatch(this, "Fuhuo");
    }));
    TriggerList.clear();
}

// JumpFinish must come first: it appends the new block to the stack, and both StandOnTheNewTop and
// DoufuAnim take the last child as the block she landed on.
void Girl::DropHandler() {
    ++Level;
    PlayAnim("drop");
    IsJump = false;
    SceneMgr* director = SceneMgr::Instance();
    director->JumpFinish();
    StandOnTheNewTop();
    // For 0.2 s IsTrigger stays set and contacts only pile up; then they are dropped together, so
    // brushing the same block's sides after landing does not count as a hit.
    StageExtend::Invoke(&Owner(), 0.2f, Stage::WhileLive(this, [this] {
        IsTrigger = false;
        TriggerList.clear();
        CommonDate::IsDropTrigger = false;
    }));
    // The block under the trigger ended this frame but is destroyed only at its end: its
    // position is still the one at the landing.
    const Stage::Transform* trigger = TrTrigger.Get();
    // Without a trigger the distance is 0, which scores as a centred landing.
    const float d = trigger ? std::fabs(GetTransform().Position().x - trigger->Position().x) : 0.0f;
    director->DoufuAnim(d >= 3.0f ? 1 : 0);
    Log::Debug("DisX: " + fmt::format("{}", d));
    const std::int32_t points = ScoreLanding(d);
    TrellEngine::EventControl::Dispatch(this, "AddScore", points);
    TrellEngine::SDKManager::Instance()->Vibrate(20);
}

// Centred landings in a row earn 2, 3, 4, 5 and then 5 each, while the combo goes on to 12 and
// picks the sound. At 0.5 or more off the centre the landing earns 1 point and the combo starts
// again from 0.
std::int32_t Girl::ScoreLanding(float d) {
    std::int32_t points = 1;
    if (d < 0.5f) {
        Lianji = std::min(Lianji + 1, 12);
        SSoundManager::PlayOnce(
            SResources::Load<Stage::AudioClip>("AudioClip/combo_" + std::to_string(Lianji)));
        if (Stage::SceneObject* effect = _effectObj.Get()) {
            // Switched off and on again so that an effect still showing from the last landing
            // starts afresh.
            effect->SetActive(false);
            effect->SetActive(true);
        }
        points = std::min(Lianji + 1, 5);
    } else {
        Lianji = 0;
    }
    AddSaturating(Score, points);
    return points;
}

void Girl::StandOnTheNewTop() {
    const Stage::Transform* props = SceneMgr::Instance()->TrProps.Get();
    const Stage::Transform* parent = GetTransform().Parent();
    if (!props || !parent || props->ChildCount() == 0) return;
    // The fall would carry her on through the block; she stands on it and sinks with the desk
    // (the same time and ease), so her soles stay on its top.
    Stage::Transform& tr = GetTransform();
    Tween::KillTweensOf(tr);
    // World height of the block's top: its own y plus one block height at the stack's scale. The
    // next line turns it into the parent's space; a top at 3 under a parent at y 1 with scale 2
    // gives a local y of 1.
    const float top =
        props->Child(props->ChildCount() - 1)->Position().y + SceneMgr::BlockHeight * props->LossyScale().y;
    tr.SetLocalPosition({tr.LocalPosition().x, (top - parent->Position().y) / parent->LossyScale().y, 0});
    // The kill above may have cut short the scale tween of the jump's fall, so the scale is set
    // outright.
    tr.SetLocalScale({1, 1, 1});
    Tween::LocalMoveY(tr, 0.0f, SceneMgr::DeskDropTime);
}

void Girl::HitHandler(std::int32_t cnt) {
    Stage::Transform& tr = GetTransform();
    // She is thrown away from the block: code 1 means its right side touched her, so she flies to
    // the right. The sideways move ends at 0.5 s, before FallOffTheStack starts its own at 0.7 s.
    if (cnt == 1 || cnt == -1) {
        PlayAnim(cnt == 1 ? "hit_right" : "hit_left");
        Tween::LocalMoveX(tr, cnt == 1 ? 2.0f : -2.0f, 0.5f);
        Tween::LocalMoveY(tr, 2.0f, 0.2f).OnComplete(Stage::WhileLive(this, [this, cnt, &tr] {
            Tween::LocalMoveY(tr, 1.0f, 0.5f).OnComplete(Stage::WhileLive(this, [this, cnt] {
                FallOffTheStack(cnt);
            }));
        }));
    }
    SceneMgr::Instance()->DoufuHit(cnt);
}

void Girl::FallOffTheStack(std::int32_t cnt) {
    SceneMgr* director = SceneMgr::Instance();
    const Stage::Transform* props = director->TrProps.Get();
    const Stage::Transform* parent = GetTransform().Parent();
    if (!props || !parent || props->ChildCount() == 0) return;
    const float side = static_cast<float>(cnt);
    // Clear of the top block's end on her side, wherever that block stands.
    const float topX =
        (props->Child(props->ChildCount() - 1)->Position().x - parent->Position().x) / parent->LossyScale().x;
    // The block's offset counts only when it leans towards her side. Knocked left with the top
    // block at -1.5 she goes to -5.5; with it at 1.5 she goes to -4.
    const float offX = KnockedOffX + std::max(0.0f, side * topX);
    // Deep enough to stay out of view when the end of the game zooms out to show the stack: the
    // zoom shrinks the field by 5 / floors, so the drop grows with the floors.
    const float depth = -(3.0f * static_cast<float>(director->Cnt) + 13.0f);
    Stage::Transform& tr = GetTransform();
    Tween::LocalMoveX(tr, side * offX, KnockedOffTime).SetEase(Stage::Ease::OutQuad);
    Tween::LocalMoveY(tr, depth, KnockedOffTime).SetEase(Stage::Ease::InQuad);
}

// Called from JumpFinish in the middle of DropHandler, which may still play a worried animation
// for an off-centre landing; the 0.5 s delay lets the win animation come after it.
void Girl::WinHandler() {
    StageExtend::Invoke(&Owner(), 0.5f, Stage::WhileLive(this, [this] { PlayAnim("win"); }));
    StageExtend::Invoke(&Owner(), 0.2f, [] { SSoundManager::PlayOnce(ClipsManager::WinClip); });
    auto burst = LoadTemplate("TX/TX_Win");
    if (Stage::SceneObject* obj = StageExtend::CreateLocalChildByPrefab(&Owner(), burst)) {
        StageExtend::Invoke(&Owner(), 10.0f,
                            Stage::WhileLive(obj, [](Stage::SceneObject& shown) { Stage::Destroy(&shown); }));
    }
}

}  // namespace Mirel
