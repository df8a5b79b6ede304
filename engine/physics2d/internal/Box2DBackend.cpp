// The Box2D back end of the 2D physics world. Every body is a dynamic Box2D body with sleep off:
// Box2D only makes contacts when one side is dynamic, and a sleeping body would ignore the poses
// we push. Bodies that follow their transforms get a fixed rotation and a very large mass so that
// a falling body barely moves them within a step (their pose is pushed again before the next).

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/Errors.h"
#include "engine/physics2d/internal/PhysicsBackend2D.h"

namespace Stage {
namespace {

constexpr float kHeavyMass = 1.0e6f;
// Box2D needs a real area to build a shape; smaller shapes (a scale tween from 0) are left out.
constexpr float kMinExtent = 1.0e-4f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

bool Usable(float v) {
    return std::isfinite(v) && v >= kMinExtent;
}

// Box2D asserts (aborts) on a box whose area it computes as zero: too thin, or so far from the body's
// origin that float corners collapse. Such a box from a damaged file is dropped instead.
constexpr float kMaxOffset = 1.0e6f;
bool UsableBox(b2Vec2 half, b2Vec2 center) {
    if (!Usable(half.x) || !Usable(half.y) || !std::isfinite(center.x) || !std::isfinite(center.y))
        return false;
    const float offset = std::max(std::fabs(center.x), std::fabs(center.y));
    const float thinnest = std::min(half.x, half.y);
    return 4.0f * half.x * half.y > 1.0e-5f && offset <= kMaxOffset &&
           std::max(half.x, half.y) <= kMaxOffset && thinnest >= offset * 1.0e-5f;
}

class Box2DBackend final : public PhysicsBackend2D, b2ContactListener, b2ContactFilter {
public:
    Box2DBackend() : _world(b2Vec2(0, -9.81f)) {
        _world.SetContactListener(this);
        _world.SetContactFilter(this);
        _world.SetAllowSleeping(false);
    }
    ~Box2DBackend() override {
        // No callbacks while the world frees its bodies.
        _world.SetContactListener(nullptr);
        _world.SetContactFilter(nullptr);
    }

    BodyHandle2D CreateBody(const BodySettings2D& settings, BodyPose2D pose) override {
        const BodyHandle2D handle = _nextHandle++;
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(pose.position.x, pose.position.y);
        def.angle = pose.angle;
        def.allowSleep = false;
        def.userData.pointer = static_cast<uintptr_t>(handle);
        b2Body* body = _world.CreateBody(&def);
        _bodies[handle] = Entry{body, settings};
        Apply(_bodies[handle], true);
        return handle;
    }

    void DestroyBody(BodyHandle2D handle) override {
        const auto it = _bodies.find(handle);
        if (it == _bodies.end()) return;
        _world.DestroyBody(it->second.body);
        _bodies.erase(it);
    }

    void SetSettings(BodyHandle2D handle, const BodySettings2D& settings) override {
        Entry& entry = At(handle);
        const bool refilter = entry.settings.transformDriven != settings.transformDriven;
        entry.settings = settings;
        Apply(entry, refilter);
    }

    void SetShapes(BodyHandle2D handle, const std::vector<ShapeSettings2D>& shapes) override {
        Entry& entry = At(handle);
        b2Body* body = entry.body;
        while (b2Fixture* f = body->GetFixtureList()) body->DestroyFixture(f);
        for (const ShapeSettings2D& shape : shapes) AddFixture(*body, shape);
        ApplyMass(entry);
    }

    void SetPose(BodyHandle2D handle, BodyPose2D pose) override {
        At(handle).body->SetTransform(b2Vec2(pose.position.x, pose.position.y), pose.angle);
    }

    BodyPose2D Pose(BodyHandle2D handle) const override {
        const b2Body* body = At(handle).body;
        return {Vec2(body->GetPosition().x, body->GetPosition().y), body->GetAngle()};
    }

    void SetVelocity(BodyHandle2D handle, Vec2 velocity, bool stopSpin) override {
        b2Body* body = At(handle).body;
        body->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
        if (stopSpin) body->SetAngularVelocity(0);
    }

    Vec2 Velocity(BodyHandle2D handle) const override {
        const b2Vec2 v = At(handle).body->GetLinearVelocity();
        return {v.x, v.y};
    }

    void SetGravity(Vec2 gravity) override { _world.SetGravity(b2Vec2(gravity.x, gravity.y)); }

    void Step(float seconds, std::vector<ContactEvent2D>& events) override {
        _events = &events;
        _world.Step(seconds, kVelocityIterations, kPositionIterations);
        _events = nullptr;
    }

private:
    struct Entry {
        b2Body* body = nullptr;
        BodySettings2D settings;
    };

    Entry& At(BodyHandle2D handle) {
        const auto it = _bodies.find(handle);
        if (it == _bodies.end()) throw InvalidOperationError("Unknown 2D physics body");
        return it->second;
    }
    const Entry& At(BodyHandle2D handle) const { return const_cast<Box2DBackend*>(this)->At(handle); }

    void Apply(Entry& entry, bool refilter) {
        b2Body* body = entry.body;
        body->SetGravityScale(entry.settings.transformDriven ? 0.0f : entry.settings.gravityScale);
        body->SetFixedRotation(entry.settings.transformDriven);
        ApplyMass(entry);
        if (refilter)
            for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
        if (body->IsEnabled() != entry.settings.simulated) body->SetEnabled(entry.settings.simulated);
    }

    static void ApplyMass(Entry& entry) {
        b2Body* body = entry.body;
        body->ResetMassData();
        b2MassData data;
        body->GetMassData(&data);
        if (entry.settings.transformDriven) {
            data = b2MassData{};
            data.center.SetZero();  // b2Vec2's default constructor leaves it unset
            data.mass = kHeavyMass;
            data.I = kHeavyMass;
        } else if (entry.settings.mass && *entry.settings.mass > 0) {
            const float ratio = data.mass > 0 ? *entry.settings.mass / data.mass : 1.0f;
            data.mass = *entry.settings.mass;
            data.I *= ratio;
        } else {
            return;
        }
        body->SetMassData(&data);
    }

    static void AddFixture(b2Body& body, const ShapeSettings2D& shape) {
        b2PolygonShape box;
        b2CircleShape circle;
        b2FixtureDef def;
        if (shape.kind == ShapeKind2D::Box) {
            if (!UsableBox(b2Vec2(shape.halfSize.x, shape.halfSize.y),
                           b2Vec2(shape.center.x, shape.center.y)))
                return;
            box.SetAsBox(shape.halfSize.x, shape.halfSize.y, b2Vec2(shape.center.x, shape.center.y), 0);
            def.shape = &box;
        } else {
            if (!Usable(shape.radius) || !std::isfinite(shape.center.x) || !std::isfinite(shape.center.y))
                return;
            circle.m_p.Set(shape.center.x, shape.center.y);
            circle.m_radius = shape.radius;
            def.shape = &circle;
        }
        def.isSensor = shape.trigger;
        def.density = shape.trigger ? 0.0f : 1.0f;
        def.userData.pointer = static_cast<uintptr_t>(shape.collider);
        body.CreateFixture(&def);
    }

    bool TransformDriven(b2Fixture* fixture) const {
        const auto it = _bodies.find(static_cast<BodyHandle2D>(fixture->GetBody()->GetUserData().pointer));
        return it == _bodies.end() || it->second.settings.transformDriven;
    }

    // Two solid shapes that both follow their transforms never push each other; triggers always
    // meet whatever they overlap.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (a->IsSensor() || b->IsSensor()) return true;
        return !(TransformDriven(a) && TransformDriven(b));
    }

    // Only contacts changed by the step itself are reported: the world settles removed and
    // rebuilt shapes on its own.
    void BeginContact(b2Contact* contact) override { Record(contact, true); }
    void EndContact(b2Contact* contact) override { Record(contact, false); }

    void Record(b2Contact* contact, bool begin) {
        if (!_events) return;
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        _events->push_back({static_cast<ColliderId>(a->GetUserData().pointer),
                            static_cast<ColliderId>(b->GetUserData().pointer), begin,
                            a->IsSensor() || b->IsSensor()});
    }

    b2World _world;
    std::unordered_map<BodyHandle2D, Entry> _bodies;
    BodyHandle2D _nextHandle = 1;
    std::vector<ContactEvent2D>* _events = nullptr;
};

}  // namespace

std::unique_ptr<PhysicsBackend2D> MakeBox2DBackend() {
    return std::make_unique<Box2DBackend>();
}

}  // namespace Stage
