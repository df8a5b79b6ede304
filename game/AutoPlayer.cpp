/*
 * Works out from the live colliders and the block's slide curve when a tap lets the girl land on
 * the block before its side hits her. Read turns one frame of the scene into plain numbers, and
 * Decide weighs them against jump times taken from the same constants and easing as Girl's own
 * tweens. A block with a readable curve is handed to DecideAhead; otherwise its speed is measured
 * from two successive readings, so readings must be passed in order. The last block and its x are
 * the only state kept between calls.
 */
#include "game/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/CommonDate.h"
#include "game/CreateProps.h"
#include "game/DropTrigger.h"
#include "game/Girl.h"
#include "game/LeftHitTrigger.h"
#include "game/RightHitTrigger.h"
#include "game/SceneMgr.h"

namespace Mirel {

namespace {

struct Box {
    float left, right, bottom, top;
};

// Rotation is ignored: offset and size are only scaled. The fabs keeps left below right when a
// negative scale mirrors the object.
Box WorldBox(const Stage::BoxCollider2D& collider) {
    const Stage::Transform& tr = collider.GetTransform();
    const Stage::Vec3 scale = tr.LossyScale();
    const Stage::Vec3 at = tr.Position();
    const float cx = at.x + collider.Offset().x * scale.x;
    const float cy = at.y + collider.Offset().y * scale.y;
    const float hw = std::fabs(collider.Size().x * scale.x) / 2;
    const float hh = std::fabs(collider.Size().y * scale.y) / 2;
    return {cx - hw, cx + hw, cy - hh, cy + hh};
}

template <class Trigger>
const Stage::BoxCollider2D* ColliderOf(const Stage::SceneObject& block) {
    const Trigger* trigger = block.GetInDescendants<Trigger>(true);
    return trigger ? trigger->Owner().template Get<Stage::BoxCollider2D>() : nullptr;
}

/// The block's future x, from the x curve of the slide it plays (local x times the parent's scale).
std::function<float(float)> SlideAhead(const Stage::SceneObject& block, float centreOffset) {
    const auto* anim = block.Get<Stage::Animator>();
    const Stage::Transform* parent = block.GetTransform().Parent();
    if (!anim || !parent || !anim->IsPlaying()) return {};
    const auto clip = anim->ClipOf(anim->CurrentState());
    if (!clip) return {};
    for (const Stage::ClipCurve& c : clip->Curves()) {
        // Only a curve with an empty path is taken, since that one moves the block itself rather
        // than a child.
        if (!c.path.empty() || c.property != Stage::AnimatedProperty::LocalPositionX) continue;
        const float origin = parent->Position().x, scale = parent->LossyScale().x;
        const float now = anim->StateTime(), speed = anim->Speed();
        // Everything is captured by value, so the function can be called after this one returns,
        // and t counts from the moment of the reading. With state time 0.4 and speed 0.5, t = 0.2
        // samples the curve at 0.5.
        return [clip, index = &c - clip->Curves().data(), origin, scale, now, speed, centreOffset](float t) {
            return origin + scale * clip->Curves()[index].curve.Evaluate(now + speed * t) + centreOffset;
        };
    }
    return {};
}

}  // namespace

std::optional<AutoPlayer::Reading> AutoPlayer::Read(SceneMgr& director) {
    Girl* girl = director.GirlScript.Get();
    CreateProps* spawner = director.CreateProps.Get();
    if (CommonDate::GameOver || !girl || !spawner || !director.TrGirl) return std::nullopt;
    Stage::SceneObject* block = spawner->PropObj.Get();
    if (!block || block->IsMarkedForDestruction() || !block->ActiveInHierarchy()) return std::nullopt;
    const auto* drop = ColliderOf<DropTrigger>(*block);
    const auto* left = ColliderOf<LeftHitTrigger>(*block);
    const auto* right = ColliderOf<RightHitTrigger>(*block);
    const auto* feet = girl->Owner().Get<Stage::BoxCollider2D>();
    if (!drop || !left || !right || !feet) return std::nullopt;

    const Box top = WorldBox(*drop), l = WorldBox(*left), r = WorldBox(*right);
    // Her box as it is when she stands on the stack (her local origin at the rest point).
    const float restY = director.TrGirl->Position().y;
    const Box standing = WorldBox(*feet);
    // She may be in mid-jump, so her present height is taken off and the rest height put in its
    // place: a box bottom of 3 with her at 4 and rest at 1 gives feet at 0.
    const float feetBottom = standing.bottom - girl->GetTransform().Position().y + restY;
    const float halfFeet = (standing.right - standing.left) / 2;

    Reading out;
    out.inAir = girl->IsJump;
    out.girlX = girl->GetTransform().Position().x;
    out.blockId = block->InstanceId();
    out.blockX = drop->GetTransform().Position().x;
    const float centre = (top.left + top.right) / 2;
    // Half her width is added here so that later checks can compare centre distances alone.
    out.sideReach = std::max(centre - l.left, r.right - centre) + halfFeet;
    out.clearHeight = std::max(l.top, r.top) - feetBottom;
    out.landHeight = top.top - feetBottom;
    out.landReach = (top.right - top.left) / 2 + halfFeet;
    out.blockXAfter = SlideAhead(*block, out.blockX - block->GetTransform().Position().x);
    return out;
}

// Walks the rise in half-millisecond steps and returns the first time that is high enough. Zero or
// less gives 0; a height the jump cannot reach gives the whole RiseTime.
float AutoPlayer::RiseTimeTo(float height) {
    constexpr float step = 0.0005f;
    for (float t = 0; t <= Girl::RiseTime; t += step)
        if (Girl::JumpHeight * Stage::EaseValue(Stage::Ease::OutCirc, t / Girl::RiseTime) >= height) return t;
    return Girl::RiseTime;
}

float AutoPlayer::FallTimeTo(float height) {
    constexpr float step = 0.0005f;
    // Girl sets no ease on her downward move, so the library's default applies here too.
    const Stage::Ease ease = Stage::Tween::DefaultEase();
    for (float t = 0; t <= Girl::FallTime; t += step)
        if (Girl::JumpHeight * (1 - Stage::EaseValue(ease, t / Girl::FallTime)) <= height)
            return Girl::RiseTime + t;
    return Girl::RiseTime + Girl::FallTime;
}

bool AutoPlayer::Decide(const Reading& reading, float dt, float lead) {
    const bool sameBlock = reading.blockId == _lastBlock;
    // The first sight of a block gives speed 0, because the stored x belongs to another one.
    const float speed = sameBlock && dt > 0 ? (reading.blockX - _lastX) / dt : 0.0f;
    // Stored even while she is in the air, so the first reading after a landing has a fresh x to
    // measure from.
    _lastBlock = reading.blockId;
    _lastX = reading.blockX;
    if (reading.inAir) return false;
    if (reading.blockXAfter) return DecideAhead(reading, dt, lead);
    if (std::fabs(speed) < 1e-3f) return false;
    const float v = std::fabs(speed);
    // Where the block will be when she takes off.
    const float dist = (reading.girlX - reading.blockX) * (speed > 0 ? 1.0f : -1.0f) - v * lead;
    if (dist <= 0) return false;  // it has passed her
    // Land on the centre, unless that tap would leave her low when a side reaches her: then jump
    // as late as is safe.
    const float centred = v * FallTimeTo(reading.landHeight);
    const float safe = reading.sideReach + v * (RiseTimeTo(reading.clearHeight) + dt);
    // The extra v * dt taps up to one frame early instead of after the mark has passed. With v =
    // 5, a fall time of 0.5 and dt = 0.02, the centred distance is 2.5 and the tap is due from
    // 2.6.
    return dist <= std::max(centred, safe) + v * dt;
}

bool AutoPlayer::DecideAhead(const Reading& reading, float dt, float lead) {
    const auto offsetAt = [&](float t) { return std::fabs(reading.girlX - reading.blockXAfter(t)); };
    const float clear = lead + RiseTimeTo(reading.clearHeight), land = lead + FallTimeTo(reading.landHeight);
    // Safe: the block's side has not reached her feet by the time they clear it.
    const auto safe = [&](float wait) { return offsetAt(wait + clear) > reading.sideReach; };
    if (!safe(0) || offsetAt(land) >= reading.landReach) return false;
    // Waits while the next frame is still safe and no farther from the centre. Offsets of 0.30 now
    // and 0.10 a frame later mean wait; 0.10 now and 0.15 later mean tap.
    return !safe(dt) || offsetAt(land + dt) > offsetAt(land);
}

}  // namespace Mirel
