#pragma once
// Rigidbody: makes the first collider of its object a simulated body (dynamic), or marks the
// object as moved by code (kinematic) so that its colliders report collisions.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Stage {

class Rigidbody : public Component {
public:
    bool IsKinematic() const { return _kinematic; }
    void SetIsKinematic(bool kinematic);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool use);
    float Mass() const { return _mass; }
    void SetMass(float mass);
    /// World units per second; set on a dynamic body takes effect at the next step.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed();
    bool _kinematic = false;
    bool _useGravity = true;
    float _mass = 1.0f;
};

}  // namespace Stage
