#pragma once
// Collider2D: the base of the 2D shapes. A collider is part of the body of its object: the
// Rigidbody2D there, or else a body of its own that follows the transform. Trigger colliders
// report entry, stay and exit to the components of both objects; solid ones only collide.
// Sizes and offsets are in the object's local units and scale with its world scale.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics2d/PhysicsTypes2D.h"

namespace Stage {

class Rigidbody2D;

class Collider2D : public Component {
public:
    /// The shape's centre relative to the object's origin, in local units.
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { _offset = offset; }
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger) { _isTrigger = trigger; }
    /// The rigid body on this collider's own object, or null.
    Rigidbody2D* AttachedRigidbody() const;

    /// The shape in the body's frame for an object of world scale `scale`.
    virtual ShapeSettings2D ScaledShape(Vec2 scale) const = 0;

protected:
    Collider2D() = default;
    void OnEnable() override;
    void OnDisable() override;
    /// The common part of ScaledShape: identity, trigger flag, scaled centre.
    ShapeSettings2D BaseShape(Vec2 scale) const;

private:
    Vec2 _offset;
    bool _isTrigger = false;
};

}  // namespace Stage
