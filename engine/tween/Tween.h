#pragma once
// Tween: shorthands that start tweens on the running engine's TweenManager. Each reads its start
// value when it starts (after any delay), uses the manager's default ease unless given one, and
// returns a handle to chain settings on:
//     Tween::LocalMoveY(tr, 2.2f, 0.4f).SetEase(Ease::OutCirc).OnComplete([] { ... });

#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace Stage {

class Object;
class Transform;
class Tintable;
class TweenManager;

class Tween {
public:
    // Local placement (relative to the parent).
    static TweenHandle LocalMove(Transform& transform, Vec3 to, float duration);
    static TweenHandle LocalMoveX(Transform& transform, float to, float duration);
    static TweenHandle LocalMoveY(Transform& transform, float to, float duration);
    static TweenHandle LocalMoveZ(Transform& transform, float to, float duration);
    // World placement.
    static TweenHandle Move(Transform& transform, Vec3 to, float duration);
    static TweenHandle MoveX(Transform& transform, float to, float duration);
    static TweenHandle MoveY(Transform& transform, float to, float duration);
    static TweenHandle MoveZ(Transform& transform, float to, float duration);
    static TweenHandle LocalScale(Transform& transform, Vec3 to, float duration);
    /// The same scale on all three axes.
    static TweenHandle LocalScale(Transform& transform, float to, float duration);
    /// The local rotation about z, in degrees (the only rotation a 2D scene shows).
    static TweenHandle LocalRotateZ(Transform& transform, float degrees, float duration);

    /// The alpha of a sprite, UI graphic or world text.
    static TweenHandle Fade(Tintable& tintable, float alpha, float duration);
    /// The whole colour, alpha included.
    static TweenHandle Tint(Tintable& tintable, Color to, float duration);

    /// Any float through a getter and a setter. With a target the tween is keyed by it and ends
    /// with it (the functions run only while it is live); without one it ends only through its
    /// handle, so the functions must stay valid until then.
    static TweenHandle Value(Object* target, std::function<float()> get, std::function<void(float)> set,
                             float to, float duration);

    static SequenceHandle NewSequence();

    static int KillTweensOf(const Object& target, bool complete = false);
    static bool IsTweening(const Object& target);
    static void SetDefaultEase(Ease ease);
    static Ease DefaultEase();

    /// The running engine's tween manager (made on first use).
    static TweenManager& Manager();
};

}  // namespace Stage
