#pragma once
// PhysicsBackend3D: the 3D simulation behind the physics world. The Bullet implementation is the
// only one: it needs no device, so headless runs and tests use it as well. Only its source file
// includes Bullet's headers.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics3d/PhysicsTypes3D.h"

namespace Stage {

class PhysicsBackend3D {
public:
    virtual ~PhysicsBackend3D() = default;

    virtual void SetGravity(Vec3 gravity) = 0;
    /// Adds or replaces the body of `id`.
    virtual void Add(BodyId3D id, const BodyDesc3D& desc, const Pose3D& pose, std::uint32_t layerBit) = 0;
    virtual void Remove(BodyId3D id) = 0;
    virtual void SetPose(BodyId3D id, const Pose3D& pose) = 0;
    virtual void SetLayer(BodyId3D id, std::uint32_t layerBit) = 0;
    virtual Pose3D GetPose(BodyId3D id) const = 0;
    virtual Vec3 GetVelocity(BodyId3D id) const = 0;
    virtual void SetVelocity(BodyId3D id, Vec3 velocity) = 0;

    virtual void Step(float seconds) = 0;
    /// Every pair touching after the last step (or the last UpdateBounds), with its contacts.
    virtual void Touching(std::vector<ContactPair3D>& out) = 0;
    /// Refreshes the bounds after poses were set outside a step (before queries).
    virtual void UpdateBounds() = 0;

    /// Hits of the segment from `from` to `to` against bodies whose layer bit is in `mask`, nearest
    /// first; only the nearest unless `all`. Triggers are hit too.
    virtual void RayCast(Vec3 from, Vec3 to, std::uint32_t mask, bool all,
                         std::vector<BackendHit3D>& out) = 0;
    /// The first solid body (not a trigger, not `self`, none of `ignore`) that the shape of `self`
    /// meets moving from `from` to `to` (centre positions, rotation kept); false when the way is free.
    virtual bool Sweep(BodyId3D self, Vec3 from, Vec3 to, const std::vector<BodyId3D>& ignore,
                       BackendHit3D& hit) = 0;
};

std::unique_ptr<PhysicsBackend3D> CreateBulletBackend3D();

}  // namespace Stage
