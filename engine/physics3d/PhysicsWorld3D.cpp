/*
 * Keeps the simulation and the scene in agreement. Colliders register under their instance id and
 * are only marked unbuilt when they change; Sync later creates, rebuilds or moves the back end's
 * bodies, and runs before each step, cast, sweep and velocity change. A step then advances the
 * back end, copies dynamic poses to the transforms, and compares the touching pairs with those of
 * the last step to tell Enter, Stay and Exit apart. Call-ins come last and may change the body
 * table, so delivery walks local copies and checks the colliders again.
 */
#include "engine/physics3d/PhysicsWorld3D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CallIns.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/internal/ColliderPointer.h"
#include "engine/physics3d/internal/PhysicsBackend3D.h"

namespace Stage {
namespace {

enum Kind { Enter, Stay, Exit };

// Shapes need positive sizes, so a mirrored scale such as (-2, 1, 1) counts as (2, 1, 1) here.
// PoseOf keeps the sign, since mirroring does move the centre.
Vec3 AbsScale(const Transform& t) {
    const Vec3 s = t.LossyScale();
    return {std::abs(s.x), std::abs(s.y), std::abs(s.z)};
}

/// The active, enabled components of an object, held so that call-ins may destroy them.
std::vector<Ref<Component>> Listeners(const SceneObject& object) {
    std::vector<Ref<Component>> out;
    for (Component* c : object.GetAll<Component>())
        if (c->IsActiveAndEnabled()) out.emplace_back(c);
    return out;
}

void CallTrigger(int kind, Collider& self, Collider& other) {
    for (const Ref<Component>& ref : Listeners(self.Owner())) {
        // Null once an earlier call-in of this loop has destroyed the component. The other
        // collider may go the same way, so it is tested each time round as well.
        Component* c = ref.Get();
        if (!c || !IsLive(&other)) continue;
        if (kind == Enter) CallIns::TriggerEnter(*c, other);
        if (kind == Stay) CallIns::TriggerStay(*c, other);
        if (kind == Exit) CallIns::TriggerExit(*c, other);
    }
}

void CallCollision(int kind, Collider& self, const Collision& collision) {
    for (const Ref<Component>& ref : Listeners(self.Owner())) {
        Component* c = ref.Get();
        if (!c) continue;
        if (kind == Enter) CallIns::CollisionEnter(*c, collision);
        if (kind == Stay) CallIns::CollisionStay(*c, collision);
        if (kind == Exit) CallIns::CollisionExit(*c, collision);
    }
}

}  // namespace

Transform* RaycastHit::GetTransform() const {
    Collider* c = collider.Get();
    return c ? &c->GetTransform() : nullptr;
}

PhysicsWorld3D::PhysicsWorld3D(Engine& engine) : _engine(engine), _backend(CreateBulletBackend3D()) {
    _backend->SetGravity(_gravity);
    // The system's callback captures this world, which is why the destructor has to remove it.
    _system =
        engine.AddSystem(FramePhase::PhysicsStep, [this] { Step(static_cast<float>(_engine.FixedStep())); });
    engine.Module<ColliderPointer>();
}

PhysicsWorld3D::~PhysicsWorld3D() {
    _engine.RemoveSystem(_system);
}

void PhysicsWorld3D::SetGravity(Vec3 gravity) {
    _gravity = gravity;
    _backend->SetGravity(gravity);
    for (auto& [id, body] : _bodies) body.built = false;  // bodies take the world's gravity when made
}

void PhysicsWorld3D::AddCollider(Collider& collider) {
    // Only the table changes here; the back end gets its body at the next Sync.
    Body& body = _bodies[collider.InstanceId()];
    body.collider = &collider;
    body.built = false;
}

void PhysicsWorld3D::RemoveCollider(Collider& collider) {
    const BodyId3D id = collider.InstanceId();
    // The entry goes first, so Resolve returns null for this id below and the code falls back to
    // the collider itself. Removing 7 from the pair (3, 7) records 3 from the table and 7 from the
    // argument. The exit must hold Refs, because the id no longer leads anywhere when the next
    // step delivers it.
    if (_bodies.erase(id) == 0) return;
    _backend->Remove(id);
    for (auto it = _touching.begin(); it != _touching.end();) {
        if (it->first.first != id && it->first.second != id) {
            ++it;
            continue;
        }
        _pendingExits.push_back({Resolve(it->first.first) ? Resolve(it->first.first) : &collider,
                                 Resolve(it->first.second) ? Resolve(it->first.second) : &collider,
                                 it->second.trigger});
        it = _touching.erase(it);
    }
}

void PhysicsWorld3D::ColliderChanged(Collider& collider) {
    if (auto it = _bodies.find(collider.InstanceId()); it != _bodies.end()) it->second.built = false;
}

void PhysicsWorld3D::RigidbodyChanged(Rigidbody& rigidbody) {
    // All colliders of the object are marked, not just the simulated one, since the change may
    // decide which of them is dynamic.
    for (auto& [id, body] : _bodies)
        if (Collider* c = body.collider.Get(); c && &c->Owner() == &rigidbody.Owner()) body.built = false;
}

Collider* PhysicsWorld3D::Resolve(BodyId3D id) const {
    const auto it = _bodies.find(id);
    return it == _bodies.end() ? nullptr : it->second.collider.Get();
}

BodyDesc3D PhysicsWorld3D::DescribeBody(const Collider& collider) const {
    BodyDesc3D desc;
    desc.shape = collider.ScaledShape(AbsScale(collider.GetTransform()));
    desc.trigger = collider.IsTrigger();
    const Rigidbody* rigidbody = collider.AttachedRigidbody();
    if (rigidbody && rigidbody->IsActiveAndEnabled() && !rigidbody->IsKinematic() &&
        !dynamic_cast<const CharacterController*>(&collider)) {
        // One simulated body per object: its first enabled collider.
        const Collider* first = nullptr;
        // With two enabled boxes on one object, the first is simulated and the second follows the
        // transform that the first one moves. Character controllers are passed over, so they
        // neither become dynamic nor take the place of a collider that could.
        for (const Collider* c : collider.Owner().GetAll<Collider>())
            if (c->Enabled() && !dynamic_cast<const CharacterController*>(c)) {
                first = c;
                break;
            }
        desc.dynamic = first == &collider;
        desc.mass = rigidbody->Mass();
        desc.useGravity = rigidbody->UseGravity();
    }
    return desc;
}

Pose3D PhysicsWorld3D::PoseOf(const Collider& collider) const {
    const Transform& t = collider.GetTransform();
    const Quat rotation = t.Rotation();
    // A centre of (0, 1, 0) at scale (2, 2, 2), on an unrotated object at (5, 0, 0), puts the body
    // at (5, 2, 0). PullDynamicBodies does this sum backwards.
    return {t.Position() + rotation.Rotate(collider.Center().Scaled(t.LossyScale())), rotation};
}

void PhysicsWorld3D::Sync() {
    for (auto it = _bodies.begin(); it != _bodies.end();) {
        Body& body = it->second;
        Collider* collider = body.collider.Get();
        // The collider was destroyed while still in the table, so its body is dropped from both
        // sides.
        if (!collider) {
            _backend->Remove(it->first);
            it = _bodies.erase(it);
            continue;
        }
        // The description is worked out anew on every Sync, so changes that nobody reports, such
        // as a new scale, still lead to a rebuild through the comparison below.
        const BodyDesc3D desc = DescribeBody(*collider);
        const Pose3D pose = PoseOf(*collider);
        const std::uint32_t layerBit = Layers::Mask(collider->Owner().Layer());
        if (!body.built || !(desc == body.desc)) {
            _backend->Add(it->first, desc, pose, layerBit);
            body.desc = desc;
            body.syncedPose = pose;
            body.layerBit = layerBit;
            body.built = true;
        } else if (!(pose == body.syncedPose)) {
            _backend->SetPose(it->first, pose);
            body.syncedPose = pose;
        }
        if (layerBit != body.layerBit) {
            _backend->SetLayer(it->first, layerBit);
            body.layerBit = layerBit;
        }
        ++it;
    }
}

void PhysicsWorld3D::PullDynamicBodies() {
    for (auto& [id, body] : _bodies) {
        Collider* collider = body.collider.Get();
        if (!collider || !body.desc.dynamic) continue;
        const Pose3D pose = _backend->GetPose(id);
        Transform& t = collider->GetTransform();
        t.SetRotation(pose.rotation);
        // The body sits at the shape's centre, so the rotated and scaled offset is taken off again
        // to get the object's origin.
        t.SetPosition(pose.position - pose.rotation.Rotate(collider->Center().Scaled(t.LossyScale())));
        // Read back from the transform instead of kept from the simulation: Sync compares poses
        // exactly, and a rounding difference would make it push the pose back as if the object had
        // been moved.
        body.syncedPose = PoseOf(*collider);
    }
}

void PhysicsWorld3D::Step(float seconds) {
    Sync();
    // Taken after Sync, which may have rebuilt bodies, and before the step, whose contact response
    // changes the velocities.
    for (auto& [id, body] : _bodies)
        if (body.desc.dynamic) body.velocityBeforeStep = _backend->GetVelocity(id);
    _backend->Step(seconds);
    PullDynamicBodies();
    DeliverContacts();
}

void PhysicsWorld3D::DeliverContacts() {
    _backend->Touching(_scratch);
    std::map<Pair, Touch> now;
    for (ContactPair3D& pair : _scratch) {
        Collider* a = Resolve(pair.a);
        Collider* b = Resolve(pair.b);
        // Colliders of one object do not report each other.
        if (!a || !b || &a->Owner() == &b->Owner()) continue;
        const bool trigger = a->IsTrigger() || b->IsTrigger();
        // Solid pairs count only when something moves by physics or by a controller.
        const auto moves = [](const Collider* c) {
            return c->AttachedRigidbody() || dynamic_cast<const CharacterController*>(c);
        };
        if (!trigger && !moves(a) && !moves(b)) continue;
        now[{pair.a, pair.b}] = {trigger, std::move(pair.contacts)};
    }
    std::vector<PendingExit> exits;
    // The swap empties the member before any call-in runs. A collider removed during delivery adds
    // its exits to the member, not to the list being walked, and they go out at the next step.
    exits.swap(_pendingExits);
    for (auto& [pair, touch] : _touching)
        if (!now.count(pair)) exits.push_back({Resolve(pair.first), Resolve(pair.second), touch.trigger});
    std::vector<std::pair<Pair, int>> order;
    // This must come before _touching is replaced, since a pair counts as Stay only if the last
    // step already had it.
    for (const auto& [pair, touch] : now) order.emplace_back(pair, _touching.count(pair) ? Stay : Enter);
    // A copy, because RemoveCollider may erase from _touching during the call-ins while the loop
    // below still reads its contacts from now.
    _touching = now;
    // Call-ins may add or remove colliders: everything is resolved again as it is delivered.
    for (const PendingExit& exit : exits) {
        Collider* a = exit.a.Get();
        Collider* b = exit.b.Get();
        if (!a || !b) continue;
        if (exit.trigger) {
            CallTrigger(Exit, *a, *b);
            if (IsLive(a) && IsLive(b)) CallTrigger(Exit, *b, *a);
        } else {
            // An exit carries no contact points and a zero relative velocity.
            CallCollision(Exit, *a, {b, b->AttachedRigidbody(), {}, {}});
            if (IsLive(a) && IsLive(b)) CallCollision(Exit, *b, {a, a->AttachedRigidbody(), {}, {}});
        }
    }
    for (const auto& [pair, kind] : order)
        if (auto it = now.find(pair); it != now.end()) Deliver(pair, it->second, kind);
}

void PhysicsWorld3D::Deliver(const Pair& pair, const Touch& touch, int kind) {
    Collider* a = Resolve(pair.first);
    Collider* b = Resolve(pair.second);
    if (!a || !b) return;
    if (touch.trigger) {
        CallTrigger(kind, *a, *b);
        if (IsLive(a) && IsLive(b)) CallTrigger(kind, *b, *a);
        return;
    }
    const Rigidbody* ra = a->AttachedRigidbody();
    const Rigidbody* rb = b->AttachedRigidbody();
    // Velocities from before the step, as the solver has already changed the current ones. If a
    // falls at (0, -5, 0) onto something without a Rigidbody, a is told (0, -5, 0) and b is told
    // (0, 5, 0).
    const Vec3 va = ra ? VelocityOf(*ra, true) : Vec3{}, vb = rb ? VelocityOf(*rb, true) : Vec3{};
    Collision forA{b, b->AttachedRigidbody(), touch.contacts, va - vb};
    Collision forB{a, a->AttachedRigidbody(), touch.contacts, vb - va};
    // The stored normals point from b to a, which is away from the other side only as a sees it,
    // so b gets them reversed.
    for (ContactPoint& p : forB.contacts) p.normal = -p.normal;
    CallCollision(kind, *a, forA);
    if (IsLive(a) && IsLive(b)) CallCollision(kind, *b, forB);
}

Vec3 PhysicsWorld3D::VelocityOf(const Rigidbody& rigidbody, bool beforeStep) const {
    for (const auto& [id, body] : _bodies)
        if (Collider* c = body.collider.Get(); c && body.desc.dynamic && &c->Owner() == &rigidbody.Owner())
            return beforeStep ? body.velocityBeforeStep : _backend->GetVelocity(id);
    return {};
}

void PhysicsWorld3D::SetVelocityOf(Rigidbody& rigidbody, Vec3 velocity) {
    // A body that has just been enabled or made dynamic must exist in the back end before it can
    // take a velocity.
    Sync();
    for (const auto& [id, body] : _bodies)
        if (Collider* c = body.collider.Get(); c && body.desc.dynamic && &c->Owner() == &rigidbody.Owner())
            _backend->SetVelocity(id, velocity);
}

std::vector<RaycastHit> PhysicsWorld3D::Cast(const Ray& ray, float maxDistance, std::uint32_t mask,
                                             bool all) {
    Sync();
    _backend->UpdateBounds();
    const Vec3 direction = Normalized(ray.direction);
    // An infinite or very large distance is cut to 1e6, which keeps the ray's end point finite.
    // Distances are later scaled by this same length: a fraction of 0.25 on a length of 40 is 10.
    const float length = std::isfinite(maxDistance) ? std::min(maxDistance, 1e6f) : 1e6f;
    std::vector<RaycastHit> out;
    if (length <= 0 || direction.Length() == 0) return out;
    _backend->RayCast(ray.origin, ray.origin + direction * length, mask, all, _hits);
    for (const BackendHit3D& h : _hits) {
        RaycastHit hit{h.point, h.normal, h.fraction * length, Resolve(h.body)};
        if (hit.collider) out.push_back(hit);
    }
    return out;
}

bool PhysicsWorld3D::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, std::uint32_t mask) {
    std::vector<RaycastHit> hits = Cast(ray, maxDistance, mask, false);
    hit = hits.empty() ? RaycastHit{} : hits.front();
    return !hits.empty();
}

std::vector<RaycastHit> PhysicsWorld3D::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t mask) {
    return Cast(ray, maxDistance, mask, true);
}

bool PhysicsWorld3D::Sweep(CharacterController& controller, Vec3 from, Vec3 to, BackendHit3D& hit) {
    // The back end sweeps with the shape and rotation of the controller's own body, so these have
    // to be current.
    Sync();
    _backend->UpdateBounds();
    // The controller's object's other colliders move with it: they never stop it.
    std::vector<BodyId3D> own;
    for (const auto& [id, body] : _bodies)
        if (Collider* c = body.collider.Get(); c && c != &controller && &c->Owner() == &controller.Owner())
            own.push_back(id);
    return _backend->Sweep(controller.InstanceId(), from, to, own, hit);
}

}  // namespace Stage
