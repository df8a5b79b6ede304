#pragma once
// BaseCollision: a base for components that answer their object's 3D collisions (solid colliders
// meeting where either side has a Rigidbody, or a character controller). Each handler gets the
// contact as seen from this object; a subclass overrides only the ones it cares about.

#include "engine/core/Component.h"
#include "engine/physics3d/PhysicsTypes3D.h"

namespace TrellEngine {

class BaseCollision : public Stage::Component {
protected:
    BaseCollision() = default;

    void OnCollisionEnter(const Stage::Collision& collision) override { (void)collision; }
    void OnCollisionStay(const Stage::Collision& collision) override { (void)collision; }
    void OnCollisionExit(const Stage::Collision& collision) override { (void)collision; }
};

}  // namespace TrellEngine
