/*
 * Keeps one simulated body per scene object and reconciles it with the object's transform around
 * each step. Colliders and rigid bodies register here, sharing a body found by the object's
 * instance id. A step pushes settings, shapes and poses, runs the back end, pulls dynamic bodies
 * back, and only then hands the contact events to the trigger tracker. The last synced pose stored
 * in each body tells a transform moved from outside apart from one the simulation wrote.
 */
#include "engine/physics2d/internal/PhysicsWorld2D.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace Stage {
namespace {

// Transforms hold degrees and the simulation radians, so a z rotation of 90 becomes about 1.5708.
// Depth is dropped here.
BodyPose2D PoseOf(const Transform& t) {
    const Vec3 p = t.Position();
    return {Vec2(p.x, p.y), t.Euler().z * DegToRad};
}

Vec2 ScaleOf(const Transform& t) {
    const Vec3 s = t.LossyScale();
    return {s.x, s.y};
}

BodySettings2D SettingsOf(const Rigidbody2D* rb) {
    BodySettings2D settings;  // no rigid body: follows the transform
    if (!rb) return settings;
    settings.transformDriven = rb->BodyType() != BodyType2D::Dynamic;
    // Transform-driven bodies get no gravity: a Kinematic body with scale 1 is sent 0, and gets
    // its 1 back once it turns Dynamic.
    settings.gravityScale = settings.transformDriven ? 0 : rb->GravityScale();
    settings.mass = rb->Mass();
    settings.simulated = rb->Simulated();
    return settings;
}

}  // namespace

PhysicsWorld2D::PhysicsWorld2D(Engine& engine)
    : _engine(engine), _backend(MakePhysicsBackend2D(PhysicsBackendKind2D::Box2D)) {
    _backend->SetGravity(_gravity);
    // The callback captures this, so the destructor has to remove the system before the world goes
    // away.
    _system =
        engine.AddSystem(FramePhase::PhysicsStep, [this] { Step(static_cast<float>(_engine.FixedStep())); });
}

PhysicsWorld2D::~PhysicsWorld2D() {
    _engine.RemoveSystem(_system);
}

void PhysicsWorld2D::SetGravity(Vec2 gravity) {
    _gravity = gravity;
    _backend->SetGravity(gravity);
}

// Body handles belong to the back end that issued them, which is why none may exist during the
// swap. The stored gravity is sent again because the new back end has not been told it.
void PhysicsWorld2D::UseBackend(PhysicsBackendKind2D kind) {
    if (!_bodies.empty())
        throw InvalidOperationError("The 2D physics back end can only change while no body exists");
    _backend = MakePhysicsBackend2D(kind);
    _backend->SetGravity(_gravity);
}

// --- registration ---------------------------------------------------------------------------

PhysicsWorld2D::Body& PhysicsWorld2D::BodyFor(SceneObject& object) {
    const auto found = _bodies.find(object.InstanceId());
    if (found != _bodies.end()) return found->second;
    // A new body starts with default settings and counts the current pose as synced, so its first
    // push does not look like a teleport. References into an unordered_map survive later
    // insertions, so callers may keep using the result until the entry is erased.
    Body& body = _bodies[object.InstanceId()];
    body.object = &object;
    body.syncedPose = PoseOf(object.GetTransform());
    body.scale = ScaleOf(object.GetTransform());
    body.handle = _backend->CreateBody(body.settings, body.syncedPose);
    return body;
}

// Entries whose collider is gone are purged first, so they cannot keep a body alive. The body
// stays while a live collider or rigid body remains.
void PhysicsWorld2D::DropBodyIfUnused(std::uint64_t objectId) {
    const auto it = _bodies.find(objectId);
    if (it == _bodies.end()) return;
    Body& body = it->second;
    std::erase_if(body.colliders, [](const Ref<Collider2D>& c) { return !c; });
    if (!body.colliders.empty() || body.rigidbody) return;
    // The handle is stored in the map entry, so it is used before the entry is erased.
    _backend->DestroyBody(body.handle);
    _bodies.erase(it);
}

void PhysicsWorld2D::AddCollider(Collider2D& collider) {
    // Adding the same collider twice is a no-op; otherwise its shape would be in the body twice.
    if (_colliders.count(collider.InstanceId())) return;
    Body& body = BodyFor(collider.Owner());
    _colliders[collider.InstanceId()] = &collider;
    body.colliders.emplace_back(&collider);
    SyncShapes(body, true);
}

void PhysicsWorld2D::RemoveCollider(Collider2D& collider) {
    if (!_colliders.count(collider.InstanceId())) return;
    // The pairs leave the tracker here, with exits queued for the next delivery. Once the id is
    // erased below, events that still name it resolve to null.
    _triggers.EndPairsOf(collider, [this](ColliderId id) { return Resolve(id); });
    _colliders.erase(collider.InstanceId());
    const std::uint64_t objectId = collider.Owner().InstanceId();
    const auto it = _bodies.find(objectId);
    if (it == _bodies.end()) return;
    std::erase_if(it->second.colliders, [&](const Ref<Collider2D>& c) { return !c || c.Get() == &collider; });
    DropBodyIfUnused(objectId);
    // Looked up again because the drop may have erased the entry, leaving the earlier iterator
    // invalid.
    const auto still = _bodies.find(objectId);
    if (still != _bodies.end()) SyncShapes(still->second, true);
}

void PhysicsWorld2D::AddRigidbody(Rigidbody2D& rigidbody) {
    Body& body = BodyFor(rigidbody.Owner());
    body.rigidbody = &rigidbody;
    SyncSettings(body);
}

void PhysicsWorld2D::RemoveRigidbody(Rigidbody2D& rigidbody) {
    const std::uint64_t objectId = rigidbody.Owner().InstanceId();
    const auto it = _bodies.find(objectId);
    // A rigid body that is no longer the registered one is ignored, so removing it cannot detach
    // its replacement.
    if (it == _bodies.end() || it->second.rigidbody.Get() != &rigidbody) return;
    it->second.rigidbody = nullptr;
    DropBodyIfUnused(objectId);
    const auto still = _bodies.find(objectId);
    if (still != _bodies.end()) SyncSettings(still->second);
}

Collider2D* PhysicsWorld2D::Resolve(ColliderId id) const {
    const auto it = _colliders.find(id);
    return it == _colliders.end() ? nullptr : it->second.Get();
}

void PhysicsWorld2D::EndTriggerPairs(Body& body) {
    for (const Ref<Collider2D>& c : body.colliders)
        if (c) _triggers.EndPairsOf(*c, [this](ColliderId id) { return Resolve(id); });
}

// --- stepping -------------------------------------------------------------------------------

void PhysicsWorld2D::Step(float seconds) {
    // Written as a negated comparison so that NaN is rejected along with zero and negative times.
    if (!(seconds > 0)) return;
    for (auto& [id, body] : _bodies) PushToSimulation(body);
    _events.clear();
    _backend->Step(seconds, _events);
    // Trigger call-ins may insert or erase bodies, so they wait until this loop over the map is
    // done.
    for (auto& [id, body] : _bodies) PullFromSimulation(body);
    // Call-ins may add or remove colliders, which would touch the event buffer of the next step.
    std::vector<ContactEvent2D> events;
    events.swap(_events);
    _triggers.Deliver(events, [this](ColliderId id) { return Resolve(id); });
}

// Compares against the settings last sent, so property changes on the rigid body are picked up at
// the next push and an unchanged body costs no back-end call.
void PhysicsWorld2D::SyncSettings(Body& body) {
    const BodySettings2D settings = SettingsOf(body.rigidbody.Get());
    if (settings == body.settings) return;
    // Leaving the simulation ends the contacts; the back end drops them without events.
    if (body.settings.simulated && !settings.simulated) EndTriggerPairs(body);
    _backend->SetSettings(body.handle, settings);
    body.settings = settings;
}

// Shapes are recomputed from the current scale and compared with those last sent; force skips that
// comparison. Suspending the pairs lets the next step restore those still touching without a
// second enter.
void PhysicsWorld2D::SyncShapes(Body& body, bool force) {
    SceneObject* object = body.object.Get();
    if (!object) return;
    body.scale = ScaleOf(object->GetTransform());
    std::vector<ShapeSettings2D> shapes;
    for (const Ref<Collider2D>& c : body.colliders)
        if (c) shapes.push_back(c->ScaledShape(body.scale));
    if (!force && shapes == body.shapes) return;
    // Every shape of the body is rebuilt, so every pair of it must be found again.
    for (const Ref<Collider2D>& c : body.colliders)
        if (c) _triggers.Suspend(c->InstanceId());
    _backend->SetShapes(body.handle, shapes);
    body.shapes = std::move(shapes);
}

void PhysicsWorld2D::PushToSimulation(Body& body) {
    SceneObject* object = body.object.Get();
    if (!object) return;
    SyncSettings(body);
    SyncShapes(body, false);
    const BodyPose2D pose = PoseOf(object->GetTransform());
    if (body.settings.transformDriven) {
        // A dynamic body may have nudged it during the last step: compare with the simulation.
        if (_backend->Pose(body.handle) != pose) _backend->SetPose(body.handle, pose);
        body.syncedPose = pose;
        // Zero velocity with the spin cleared keeps motion left from an earlier step from carrying
        // the body off its transform.
        _backend->SetVelocity(body.handle, Vec2{}, true);
        return;
    }
    // A moving body's transform changed by anything but the simulation was teleported.
    if (pose != body.syncedPose) {
        _backend->SetPose(body.handle, pose);
        body.syncedPose = pose;
    }
    // The settings were synced above, so a body that is not transform driven has a live rigid body
    // here.
    _backend->SetVelocity(body.handle, body.rigidbody->_velocity, false);
}

void PhysicsWorld2D::PullFromSimulation(Body& body) {
    SceneObject* object = body.object.Get();
    Rigidbody2D* rb = body.rigidbody.Get();
    if (!object || !rb || body.settings.transformDriven || !body.settings.simulated) return;
    const Vec2 velocity = _backend->Velocity(body.handle);
    rb->_velocity = velocity;
    // A dynamic body that neither falls nor moves stays where its transform puts it.
    if (body.settings.gravityScale == 0 && velocity == Vec2{}) return;
    const BodyPose2D pose = _backend->Pose(body.handle);
    Transform& t = object->GetTransform();
    // The simulation has no depth, so the transform keeps its own z.
    t.SetPosition({pose.position.x, pose.position.y, t.Position().z});
    if (pose.angle != body.syncedPose.angle) {
        Vec3 euler = t.Euler();
        euler.z = pose.angle * RadToDeg;
        t.SetEuler(euler);
    }
    // Read back from the transform because converting radians to degrees and back can change the
    // last bits. Storing the simulated pose instead could make the next push see a teleport.
    body.syncedPose = PoseOf(t);
}

}  // namespace Stage
