// The Bullet back end of the 3D physics. Every collider is one collision object: dynamic ones
// are rigid bodies with mass, all others kinematic objects that follow their transforms. All are
// kept awake and in one filter group, so triggers and static colliders meet each other too (the
// world decides which pairs it reports). Triggers take no contact response.

#include <algorithm>
#include <memory>
#include <unordered_map>

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics3d/internal/PhysicsBackend3D.h"

namespace Stage {
namespace {

btVector3 ToBt(Vec3 v) {
    return {v.x, v.y, v.z};
}
Vec3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btTransform ToBt(const Pose3D& pose) {
    return btTransform(btQuaternion(pose.rotation.x, pose.rotation.y, pose.rotation.z, pose.rotation.w),
                       ToBt(pose.position));
}

// Bullet measures a capsule's height between the centres of its caps, while the description counts
// it end to end. Radius 0.5 and height 2 therefore give 1, and a height of 1 or less gives 0,
// which is a sphere. The lower limits keep flat or zero scales from making a shape without size.
std::unique_ptr<btConvexShape> MakeShape(const ShapeDesc3D& shape) {
    if (shape.kind == ShapeKind3D::Capsule) {
        const float radius = std::max(shape.radius, 1e-3f);
        return std::make_unique<btCapsuleShape>(radius, std::max(shape.height - 2 * radius, 0.0f));
    }
    const Vec3 h = shape.halfExtents;
    return std::make_unique<btBoxShape>(
        btVector3(std::max(h.x, 1e-4f), std::max(h.y, 1e-4f), std::max(h.z, 1e-4f)));
}

class BulletBackend3D : public PhysicsBackend3D {
public:
    BulletBackend3D()
        : _dispatcher(&_configuration), _world(&_dispatcher, &_broadphase, &_solver, &_configuration) {
        _world.setGravity(btVector3(0, -9.81f, 0));
    }
    ~BulletBackend3D() override {
        while (!_bodies.empty()) Remove(_bodies.begin()->first);
    }

    void SetGravity(Vec3 gravity) override { _world.setGravity(ToBt(gravity)); }

    void Add(BodyId3D id, const BodyDesc3D& desc, const Pose3D& pose, std::uint32_t layerBit) override {
        // Adding a known id replaces its body, which is how a changed description is applied. For
        // a new id this does nothing.
        Remove(id);
        Body body;
        body.shape = MakeShape(desc.shape);
        body.layerBit = layerBit;
        body.trigger = desc.trigger;
        // A trigger gets no mass even if the description asks for a dynamic body; it takes the
        // kinematic branch.
        if (desc.dynamic && !desc.trigger) {
            btVector3 inertia(0, 0, 0);
            // Bullet treats a mass of 0 as static, so a dynamic body is held above it.
            const float mass = std::max(desc.mass, 1e-4f);
            body.shape->calculateLocalInertia(mass, inertia);
            // There is no motion state (nullptr), so the start pose goes in through the info and
            // later poses are read straight from the object.
            btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, body.shape.get(), inertia);
            info.m_startWorldTransform = ToBt(pose);
            auto rigid = std::make_unique<btRigidBody>(info);
            // Without this flag addRigidBody would overwrite the body's gravity with the world's,
            // undoing the zero set on the next line.
            if (!desc.useGravity) rigid->setFlags(rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            rigid->setGravity(desc.useGravity ? _world.getGravity() : btVector3(0, 0, 0));
            body.object = std::move(rigid);
        } else {
            body.object = std::make_unique<btCollisionObject>();
            body.object->setCollisionShape(body.shape.get());
            body.object->setWorldTransform(ToBt(pose));
            // This replaces the static flag that a new collision object starts with.
            body.object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        }
        if (desc.trigger)
            body.object->setCollisionFlags(body.object->getCollisionFlags() |
                                           btCollisionObject::CF_NO_CONTACT_RESPONSE);
        // Bullet skips a pair when both objects sleep, so a trigger and an unmoving collider would
        // stop being tested if they were allowed to doze off.
        body.object->setActivationState(DISABLE_DEACTIVATION);
        // Given explicitly because Bullet's defaults put static and kinematic objects in a group
        // that does not meet itself.
        const int group = btBroadphaseProxy::DefaultFilter, mask = btBroadphaseProxy::AllFilter;
        if (auto* rigid = btRigidBody::upcast(body.object.get()); rigid && desc.dynamic && !desc.trigger)
            _world.addRigidBody(rigid, group, mask);
        else
            _world.addCollisionObject(body.object.get(), group, mask);
        _ids[body.object.get()] = id;
        // Moving the record moves only the owning pointers. The shape and object stay at the
        // addresses that the world and _ids hold.
        _bodies.emplace(id, std::move(body));
    }

    void Remove(BodyId3D id) override {
        const auto it = _bodies.find(id);
        if (it == _bodies.end()) return;
        // The world keeps plain pointers, so the object must be taken out of it before the erase
        // below frees it. The upcast returns null for the kinematic objects, which are not rigid
        // bodies.
        if (auto* rigid = btRigidBody::upcast(it->second.object.get()))
            _world.removeRigidBody(rigid);
        else
            _world.removeCollisionObject(it->second.object.get());
        _ids.erase(it->second.object.get());
        _bodies.erase(it);
    }

    void SetPose(BodyId3D id, const Pose3D& pose) override {
        if (Body* body = Find(id)) {
            body->object->setWorldTransform(ToBt(pose));
            // Also updates the pose Bullet interpolates from and the world inertia, which the
            // plain transform does not touch. The velocity is kept.
            if (auto* rigid = btRigidBody::upcast(body->object.get()))
                rigid->setCenterOfMassTransform(ToBt(pose));
        }
    }

    void SetLayer(BodyId3D id, std::uint32_t layerBit) override {
        // Ray callbacks test this field directly, so the body need not be added to the world
        // again.
        if (Body* body = Find(id)) body->layerBit = layerBit;
    }

    Pose3D GetPose(BodyId3D id) const override {
        const auto it = _bodies.find(id);
        if (it == _bodies.end()) return {};
        const btTransform& t = it->second.object->getWorldTransform();
        const btQuaternion q = t.getRotation();
        return {FromBt(t.getOrigin()), Quat{q.x(), q.y(), q.z(), q.w()}};
    }

    Vec3 GetVelocity(BodyId3D id) const override {
        const auto it = _bodies.find(id);
        if (it == _bodies.end()) return {};
        const auto* rigid = btRigidBody::upcast(it->second.object.get());
        return rigid ? FromBt(rigid->getLinearVelocity()) : Vec3{};
    }

    void SetVelocity(BodyId3D id, Vec3 velocity) override {
        if (Body* body = Find(id))
            if (auto* rigid = btRigidBody::upcast(body->object.get()))
                rigid->setLinearVelocity(ToBt(velocity));
    }

    // With 0 substeps Bullet takes one step of exactly this length, instead of saving up time and
    // cutting it into its own fixed steps.
    void Step(float seconds) override { _world.stepSimulation(seconds, 0); }

    // Casts pick candidates by their bounding boxes, and SetPose does not refresh those.
    void UpdateBounds() override { _world.updateAabbs(); }

    void Touching(std::vector<ContactPair3D>& out) override {
        out.clear();
        const int manifolds = _dispatcher.getNumManifolds();
        for (int i = 0; i < manifolds; ++i) {
            const btPersistentManifold* m = _dispatcher.getManifoldByIndexInternal(i);
            // Bullet makes a manifold as soon as bounding boxes overlap, so it may hold no contact
            // at all.
            if (m->getNumContacts() == 0) continue;
            BodyId3D a = IdOf(m->getBody0()), b = IdOf(m->getBody1());
            if (a == 0 || b == 0) continue;
            // Pairs are ordered by id so that a pair has the same key at each step. If body0 is 9
            // and body1 is 4, the pair becomes (4, 9); Bullet's normal points from 4 to 9 and is
            // negated to run from b to a.
            const bool swap = b < a;
            ContactPair3D pair{swap ? b : a, swap ? a : b, {}};
            for (int p = 0; p < m->getNumContacts(); ++p) {
                const btManifoldPoint& point = m->getContactPoint(p);
                // The distance is negative when the shapes overlap. Bullet also keeps points that
                // are still apart, and those with a gap above 0.01 do not count as touching.
                if (point.getDistance() > 0.01f) continue;
                // Bullet's normal points from body1 to body0.
                const Vec3 normal = FromBt(point.m_normalWorldOnB);
                pair.contacts.push_back({FromBt(point.getPositionWorldOnB()), swap ? -normal : normal});
            }
            if (!pair.contacts.empty()) out.push_back(std::move(pair));
        }
    }

    void RayCast(Vec3 from, Vec3 to, std::uint32_t mask, bool all, std::vector<BackendHit3D>& out) override {
        out.clear();
        if (all) {
            AllHits callback(ToBt(from), ToBt(to), *this, mask);
            _world.rayTest(ToBt(from), ToBt(to), callback);
            for (int i = 0; i < callback.m_collisionObjects.size(); ++i)
                out.push_back({IdOf(callback.m_collisionObjects[i]), FromBt(callback.m_hitPointWorld[i]),
                               FromBt(callback.m_hitNormalWorld[i]), callback.m_hitFractions[i]});
            // Bullet collects the hits in the order it visits the objects, not by distance.
            std::sort(out.begin(), out.end(),
                      [](const auto& x, const auto& y) { return x.fraction < y.fraction; });
        } else {
            Closest callback(ToBt(from), ToBt(to), *this, mask);
            _world.rayTest(ToBt(from), ToBt(to), callback);
            if (callback.hasHit())
                out.push_back({IdOf(callback.m_collisionObject), FromBt(callback.m_hitPointWorld),
                               FromBt(callback.m_hitNormalWorld), callback.m_closestHitFraction});
        }
    }

    bool Sweep(BodyId3D self, Vec3 from, Vec3 to, const std::vector<BodyId3D>& ignore,
               BackendHit3D& hit) override {
        Body* body = Find(self);
        // Too short a sweep has no direction to test along and counts as free.
        if (!body || Vec3::Distance(from, to) < 1e-7f) return false;
        // The same rotation is used at both ends, so the capsule moves without turning.
        const btQuaternion rotation = body->object->getWorldTransform().getRotation();
        SweepCallback callback(*this, body->object.get(), ignore);
        _world.convexSweepTest(body->shape.get(), btTransform(rotation, ToBt(from)),
                               btTransform(rotation, ToBt(to)), callback);
        if (!callback.hasHit()) return false;
        hit = {IdOf(callback.m_hitCollisionObject), FromBt(callback.m_hitPointWorld),
               FromBt(callback.m_hitNormalWorld).Length() > 0 ? FromBt(callback.m_hitNormalWorld.normalized())
                                                              : Vec3{},
               callback.m_closestHitFraction};
        return true;
    }

private:
    // Members are destroyed in reverse order, so the object goes before the shape it points to.
    struct Body {
        std::unique_ptr<btConvexShape> shape;
        std::unique_ptr<btCollisionObject> object;
        std::uint32_t layerBit = 1;
        bool trigger = false;
    };

    /// Only bodies on the asked layers take part in a ray cast.
    bool OnLayers(const btCollisionObject* object, std::uint32_t mask) const {
        const auto it = _ids.find(object);
        if (it == _ids.end()) return false;
        return (_bodies.at(it->second).layerBit & mask) != 0;
    }
    bool IsTrigger(const btCollisionObject* object) const {
        const auto it = _ids.find(object);
        return it != _ids.end() && _bodies.at(it->second).trigger;
    }

    struct Closest : btCollisionWorld::ClosestRayResultCallback {
        Closest(const btVector3& f, const btVector3& t, const BulletBackend3D& o, std::uint32_t m)
            : ClosestRayResultCallback(f, t), owner(o), mask(m) {}
        // Replaces Bullet's test of filter groups, which could not tell bodies apart here as they
        // all share one group. Triggers are not excluded, so rays hit them too.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return owner.OnLayers(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask);
        }
        const BulletBackend3D& owner;
        std::uint32_t mask;
    };
    struct AllHits : btCollisionWorld::AllHitsRayResultCallback {
        AllHits(const btVector3& f, const btVector3& t, const BulletBackend3D& o, std::uint32_t m)
            : AllHitsRayResultCallback(f, t), owner(o), mask(m) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return owner.OnLayers(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask);
        }
        const BulletBackend3D& owner;
        std::uint32_t mask;
    };
    struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
        // The base class gets zeros for its end points because convexSweepTest receives the real
        // ones itself and the hit point comes from the reported result.
        SweepCallback(const BulletBackend3D& o, const btCollisionObject* s, const std::vector<BodyId3D>& i)
            : ClosestConvexResultCallback(btVector3(0, 0, 0), btVector3(0, 0, 0)),
              owner(o),
              self(s),
              ignore(i) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            // The swept body would otherwise hit itself at the start, and triggers must let the
            // controller through.
            if (object == self || owner.IsTrigger(object)) return false;
            return std::find(ignore.begin(), ignore.end(), owner.IdOf(object)) == ignore.end();
        }
        const BulletBackend3D& owner;
        const btCollisionObject* self;
        // A reference to the caller's list, so the callback must not outlive the Sweep call that
        // made it.
        const std::vector<BodyId3D>& ignore;
    };

    Body* Find(BodyId3D id) {
        const auto it = _bodies.find(id);
        return it == _bodies.end() ? nullptr : &it->second;
    }
    // Returns 0 for an object that is not registered; Touching skips pairs with such an id.
    BodyId3D IdOf(const btCollisionObject* object) const {
        const auto it = _ids.find(object);
        return it == _ids.end() ? 0 : it->second;
    }

    // The dispatcher uses the configuration, and the world uses all four members above it. This
    // order builds them first and destroys them after the world.
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher;
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world;
    std::unordered_map<BodyId3D, Body> _bodies;
    std::unordered_map<const btCollisionObject*, BodyId3D> _ids;
};

}  // namespace

std::unique_ptr<PhysicsBackend3D> CreateBulletBackend3D() {
    return std::make_unique<BulletBackend3D>();
}

}  // namespace Stage
