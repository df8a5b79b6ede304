#pragma once
// CharacterController: a capsule moved by code that slides along what it meets. Move() sweeps the
// capsule through the 3D world, stops at solid colliders (triggers are passed through), slides
// along them, and then tells the components of its object about each collider it touched
// (controller-hit call-in), after the move is done. It is a collider itself: rays and triggers
// find it.

#include "engine/physics3d/Collider.h"

namespace Stage {

enum CollisionFlags : unsigned {
    CollisionNone = 0,
    CollisionSides = 1,
    CollisionAbove = 2,
    CollisionBelow = 4
};

class CharacterController : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    /// How steep a floor may be (degrees) to count as ground.
    float SlopeLimit() const { return _slopeLimit; }
    void SetSlopeLimit(float degrees) { _slopeLimit = degrees; }

    /// Moves by `motion` (world units); returns which sides touched something.
    unsigned Move(Vec3 motion);
    /// Whether the last move touched ground below.
    bool IsGrounded() const { return _grounded; }

    ShapeDesc3D ScaledShape(Vec3 scale) const override;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    float _slopeLimit = 45.0f;
    bool _grounded = false;
};

}  // namespace Stage
