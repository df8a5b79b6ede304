/*
 * Builds tweens for common properties. Each property shorthand wraps a getter and a setter in a
 * typed track and starts it on the current engine's TweenManager, with the changed object as the
 * tween's target. The getter is not called here: the track reads it when it captures its start
 * value. The remaining functions pass straight through to the manager.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Transform.h"
#include "engine/render/Tintable.h"
#include "engine/tween/TweenManager.h"

namespace Stage {
namespace {

using Axis = float Vec3::*;

// Takes the property as a pair of member function pointers, so position, local position and scale
// share one body. MakeTrack needs its value type spelled out because it cannot be deduced from a
// lambda.
TweenHandle Vec3Tween(Transform& t, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3), Vec3 to,
                      float duration) {
    Transform* tr = &t;
    // The lambdas hold a plain pointer to the transform. Passing the same pointer as the target
    // ties the tween to that object, so the track is not run once it is gone.
    return Tween::Manager().Start(
        tr, MakeTrack<Vec3>([tr, get] { return (tr->*get)(); }, [tr, set](Vec3 v) { (tr->*set)(v); }, to),
        duration);
}

// One axis of a vector property; the other two are read afresh at each write, so tweens of
// different axes of one object combine.
TweenHandle AxisTween(Transform& t, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3), Axis axis,
                      float to, float duration) {
    Transform* tr = &t;
    return Tween::Manager().Start(tr,
                                  MakeTrack<float>([tr, get, axis] { return (tr->*get)().*axis; },
                                                   [tr, get, set, axis](float v) {
                                                       // Reading the vector here and not once at the start
                                                       // keeps what others wrote meanwhile: if x runs to 5
                                                       // while another tween moves y from 0 to 2, each
                                                       // write of x carries the current y along.
                                                       Vec3 p = (tr->*get)();
                                                       p.*axis = v;
                                                       (tr->*set)(p);
                                                   },
                                                   to),
                                  duration);
}

}  // namespace

// Looked up at each call and never cached, so a shorthand works on whichever engine is current at
// that moment.
TweenManager& Tween::Manager() {
    return Engine::Current().Module<TweenManager>();
}

TweenHandle Tween::LocalMove(Transform& t, Vec3 to, float duration) {
    return Vec3Tween(t, &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration);
}
TweenHandle Tween::LocalMoveX(Transform& t, float to, float duration) {
    return AxisTween(t, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vec3::x, to, duration);
}
TweenHandle Tween::LocalMoveY(Transform& t, float to, float duration) {
    return AxisTween(t, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vec3::y, to, duration);
}
TweenHandle Tween::LocalMoveZ(Transform& t, float to, float duration) {
    return AxisTween(t, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vec3::z, to, duration);
}

// Start, end and each write are in world space, so a parent that moves during the tween does not
// shift the path.
TweenHandle Tween::Move(Transform& t, Vec3 to, float duration) {
    return Vec3Tween(t, &Transform::Position, &Transform::SetPosition, to, duration);
}
TweenHandle Tween::MoveX(Transform& t, float to, float duration) {
    return AxisTween(t, &Transform::Position, &Transform::SetPosition, &Vec3::x, to, duration);
}
TweenHandle Tween::MoveY(Transform& t, float to, float duration) {
    return AxisTween(t, &Transform::Position, &Transform::SetPosition, &Vec3::y, to, duration);
}
TweenHandle Tween::MoveZ(Transform& t, float to, float duration) {
    return AxisTween(t, &Transform::Position, &Transform::SetPosition, &Vec3::z, to, duration);
}

TweenHandle Tween::LocalScale(Transform& t, Vec3 to, float duration) {
    return Vec3Tween(t, &Transform::LocalScale, &Transform::SetAnimatedLocalScale, to, duration);
}
// Builds a uniform vector and uses the overload above; all three axes are written, replacing any
// uneven scale.
TweenHandle Tween::LocalScale(Transform& t, float to, float duration) {
    return LocalScale(t, Vec3{to, to, to}, duration);
}

// Angles are blended as plain numbers without taking the shorter way round: from a reading of 350
// to a target of 10 the object turns back through 340 degrees. Euler x and y are read and written
// back with each step.
TweenHandle Tween::LocalRotateZ(Transform& t, float degrees, float duration) {
    return AxisTween(t, &Transform::LocalEuler, &Transform::SetLocalEuler, &Vec3::z, degrees, duration);
}

TweenHandle Tween::Fade(Tintable& tintable, float alpha, float duration) {
    Tintable* target = &tintable;
    return Manager().Start(target,
                           MakeTrack<float>([target] { return target->Alpha(); },
                                            [target](float a) { target->SetAlpha(a); }, alpha),
                           duration);
}

// Blends all four channels, so a Fade running on the same target competes with it for the alpha.
TweenHandle Tween::Tint(Tintable& tintable, Color to, float duration) {
    Tintable* target = &tintable;
    return Manager().Start(target,
                           MakeTrack<Color>([target] { return target->GetColor(); },
                                            [target](Color c) { target->SetColor(c); }, to),
                           duration);
}

// Empty functions are tolerated by the track: without a getter it starts from 0, and without a
// setter it writes nothing.
TweenHandle Tween::Value(Object* target, std::function<float()> get, std::function<void(float)> set, float to,
                         float duration) {
    return Manager().Start(target, MakeTrack<float>(std::move(get), std::move(set), to), duration);
}

SequenceHandle Tween::NewSequence() {
    return Manager().NewSequence();
}

int Tween::KillTweensOf(const Object& target, bool complete) {
    return Manager().KillTweensOf(target, complete);
}

bool Tween::IsTweening(const Object& target) {
    return Manager().IsTweening(target);
}

// Start copies the default into each new tween, so tweens already running keep their curve.
void Tween::SetDefaultEase(Ease ease) {
    Manager().SetDefaultEase(ease);
}

Ease Tween::DefaultEase() {
    return Manager().DefaultEase();
}

}  // namespace Stage
