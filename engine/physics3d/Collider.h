#pragma once
// Collider: the base of the 3D shapes. Each enabled collider is one body of the 3D world: a
// simulated one when its object carries a dynamic Rigidbody (the first collider there), otherwise
// one that follows its transform. Triggers report entry, stay and exit to the components of both
// objects; solid colliders collide, and report collisions when either side has a Rigidbody.
// Centres and sizes are in the object's local units and scale with its world scale.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics3d/PhysicsTypes3D.h"

namespace Stage {

class Rigidbody;

class Collider : public Component {
public:
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    /// The shape's centre in local units.
    Vec3 Center() const;
    void SetCenter(Vec3 center);
    /// The Rigidbody on this collider's own object, or null.
    Rigidbody* AttachedRigidbody() const;

    /// The shape for an object of world scale `scale`.
    virtual ShapeDesc3D ScaledShape(Vec3 scale) const = 0;

protected:
    Collider() = default;
    void OnEnable() override;
    void OnDisable() override;
    /// The shape changed: the world rebuilds the body at the next step or query.
    void Changed();
    /// For shapes that fit themselves to their object's mesh before the centre is first read.
    virtual void EnsureFitted() const {}
    mutable Vec3 _center;

private:
    bool _isTrigger = false;
};

}  // namespace Stage
