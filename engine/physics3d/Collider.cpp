/*
 * Ties a collider's life to the 3D world: enabling registers it, disabling takes it out, and
 * setters report a change so that its body is rebuilt. Without an engine or a world, a change is
 * simply stored.
 */
#include "engine/physics3d/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics3d/PhysicsWorld3D.h"
#include "engine/physics3d/Rigidbody.h"

namespace Stage {

void Collider::SetIsTrigger(bool trigger) {
    _isTrigger = trigger;
    Changed();
}

Vec3 Collider::Center() const {
    EnsureFitted();
    return _center;
}

void Collider::SetCenter(Vec3 center) {
    // Any pending fit runs first, so that it cannot replace the centre set here.
    EnsureFitted();
    _center = center;
    Changed();
}

Rigidbody* Collider::AttachedRigidbody() const {
    return Owner().Get<Rigidbody>();
}

void Collider::OnEnable() {
    Engine::Current().Module<PhysicsWorld3D>().AddCollider(*this);
}

void Collider::OnDisable() {
    if (auto* world = Engine::Current().FindModule<PhysicsWorld3D>()) world->RemoveCollider(*this);
}

void Collider::Changed() {
    if (!Engine::Exists()) return;
    if (auto* world = Engine::Current().FindModule<PhysicsWorld3D>()) world->ColliderChanged(*this);
}

}  // namespace Stage
