// The null 2D physics back end: bodies keep the poses and velocities they are given, nothing
// moves and nothing touches. For runs that want the components without a simulation.

#include <unordered_map>

#include "engine/physics2d/internal/PhysicsBackend2D.h"

namespace Stage {
namespace {

class NullPhysicsBackend2D final : public PhysicsBackend2D {
public:
    BodyHandle2D CreateBody(const BodySettings2D&, BodyPose2D pose) override {
        const BodyHandle2D handle = _nextHandle++;
        _bodies[handle] = Entry{pose, {}};
        return handle;
    }
    void DestroyBody(BodyHandle2D body) override { _bodies.erase(body); }
    void SetSettings(BodyHandle2D, const BodySettings2D&) override {}
    void SetShapes(BodyHandle2D, const std::vector<ShapeSettings2D>&) override {}
    void SetPose(BodyHandle2D body, BodyPose2D pose) override { _bodies[body].pose = pose; }
    BodyPose2D Pose(BodyHandle2D body) const override {
        const auto it = _bodies.find(body);
        return it == _bodies.end() ? BodyPose2D{} : it->second.pose;
    }
    void SetVelocity(BodyHandle2D body, Vec2 velocity, bool) override { _bodies[body].velocity = velocity; }
    Vec2 Velocity(BodyHandle2D body) const override {
        const auto it = _bodies.find(body);
        return it == _bodies.end() ? Vec2{} : it->second.velocity;
    }
    void SetGravity(Vec2) override {}
    void Step(float, std::vector<ContactEvent2D>&) override {}

private:
    struct Entry {
        BodyPose2D pose;
        Vec2 velocity;
    };
    std::unordered_map<BodyHandle2D, Entry> _bodies;
    BodyHandle2D _nextHandle = 1;
};

}  // namespace

std::unique_ptr<PhysicsBackend2D> MakeNullPhysicsBackend2D() {
    return std::make_unique<NullPhysicsBackend2D>();
}

}  // namespace Stage
