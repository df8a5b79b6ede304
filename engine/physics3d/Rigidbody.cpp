/*
 * Holds the settings that decide how an object's collider is simulated and passes changes on to
 * the world. The velocity is not stored here: it is read from and written to the simulated body,
 * and reads as zero when there is none.
 */
#include "engine/physics3d/Rigidbody.h"

#include "engine/core/Engine.h"
#include "engine/physics3d/PhysicsWorld3D.h"

namespace Stage {

void Rigidbody::SetIsKinematic(bool kinematic) {
    _kinematic = kinematic;
    Changed();
}

void Rigidbody::SetUseGravity(bool use) {
    _useGravity = use;
    Changed();
}

void Rigidbody::SetMass(float mass) {
    // Zero, negative and NaN masses fail the test and leave the old mass in place.
    _mass = mass > 0 ? mass : _mass;
    Changed();
}

Vec3 Rigidbody::Velocity() const {
    auto* world = Engine::Exists() ? Engine::Current().FindModule<PhysicsWorld3D>() : nullptr;
    return world ? world->VelocityOf(*this) : Vec3{};
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (Engine::Exists()) Engine::Current().Module<PhysicsWorld3D>().SetVelocityOf(*this, velocity);
}

void Rigidbody::OnEnable() {
    Changed();
}

void Rigidbody::OnDisable() {
    Changed();
}

void Rigidbody::Changed() {
    if (!Engine::Exists()) return;
    if (auto* world = Engine::Current().FindModule<PhysicsWorld3D>()) world->RigidbodyChanged(*this);
}

}  // namespace Stage
