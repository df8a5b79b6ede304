#pragma once
// Rigidbody2D: makes its object's 2D body move under the simulation (dynamic) or follow its
// transform (kinematic, static). The colliders on the same object are the body's shapes. The
// body exists while the component is enabled and its object active.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics2d/PhysicsTypes2D.h"

namespace Stage {

class Rigidbody2D : public Component {
public:
    BodyType2D BodyType() const { return _bodyType; }
    /// Kinematic and static bodies follow their transforms; their velocity is kept at zero.
    void SetBodyType(BodyType2D type) { _bodyType = type; }
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale) { _gravityScale = scale; }
    /// Unset: the mass follows from the solid colliders' areas.
    std::optional<float> Mass() const { return _mass; }
    /// A mass that is not positive clears the override.
    void SetMass(std::optional<float> mass);
    /// World units per second; read back from the simulation after every step.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    /// False takes the body out of the simulation: it stops and its trigger contacts end.
    bool Simulated() const { return _simulated; }
    void SetSimulated(bool simulated) { _simulated = simulated; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld2D;

    BodyType2D _bodyType = BodyType2D::Dynamic;
    float _gravityScale = 1;
    std::optional<float> _mass;
    Vec2 _velocity;
    bool _simulated = true;
};

}  // namespace Stage
