#pragma once
// PhysicsBackend2D: the simulation behind the 2D physics world. The Box2D back end does the real
// work; the null back end keeps bodies where they are put and reports no contacts. The world
// owns its back end and is its only caller.

#include <memory>
#include <vector>

#include "engine/physics2d/PhysicsTypes2D.h"

namespace Stage {

enum class PhysicsBackendKind2D { Box2D, Null };

class PhysicsBackend2D {
public:
    virtual ~PhysicsBackend2D() = default;

    virtual BodyHandle2D CreateBody(const BodySettings2D& settings, BodyPose2D pose) = 0;
    virtual void DestroyBody(BodyHandle2D body) = 0;
    virtual void SetSettings(BodyHandle2D body, const BodySettings2D& settings) = 0;
    /// Replaces every shape of the body. Contacts of the old shapes end without events.
    virtual void SetShapes(BodyHandle2D body, const std::vector<ShapeSettings2D>& shapes) = 0;
    virtual void SetPose(BodyHandle2D body, BodyPose2D pose) = 0;
    virtual BodyPose2D Pose(BodyHandle2D body) const = 0;
    /// Linear velocity; setting it also clears the angular velocity when `stopSpin` is set.
    virtual void SetVelocity(BodyHandle2D body, Vec2 velocity, bool stopSpin) = 0;
    virtual Vec2 Velocity(BodyHandle2D body) const = 0;
    virtual void SetGravity(Vec2 gravity) = 0;
    /// Advances the simulation; contacts that began or ended during it are appended to `events`.
    virtual void Step(float seconds, std::vector<ContactEvent2D>& events) = 0;
};

std::unique_ptr<PhysicsBackend2D> MakePhysicsBackend2D(PhysicsBackendKind2D kind);
std::unique_ptr<PhysicsBackend2D> MakeBox2DBackend();
std::unique_ptr<PhysicsBackend2D> MakeNullPhysicsBackend2D();

}  // namespace Stage
