#pragma once
// PhysicsWorld3D: the engine's 3D physics (engine.Module<PhysicsWorld3D>(), made by the first
// enabled collider or rigid body). Each fixed step it pushes every collider's transform into the
// simulation, steps it, writes dynamic bodies back to their transforms, then delivers the step's
// trigger and collision call-ins (enter, stay, exit) to the components of both objects. Ray casts
// and character-controller moves push moved transforms first, so they see the scene as it is.
// Colliders are resolved by id at delivery time: a collider removed meanwhile is never touched.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ray.h"
#include "engine/physics3d/PhysicsTypes3D.h"
#include "engine/render/Layers.h"

namespace Stage {

class Collider;
class Rigidbody;
class CharacterController;
class PhysicsBackend3D;

class PhysicsWorld3D : public EngineModule {
public:
    /// Every layer but "Ignore Raycast": what casts without a mask test.
    static constexpr std::uint32_t DefaultRaycastLayers = ~Layers::Mask(Layers::IgnoreRaycast);

    explicit PhysicsWorld3D(Engine& engine);
    ~PhysicsWorld3D() override;

    Vec3 Gravity() const { return _gravity; }
    void SetGravity(Vec3 gravity);

    /// One step of `seconds`; the engine runs it once per fixed step, after the step call-ins.
    void Step(float seconds);

    /// The nearest hit of the ray within `maxDistance` on the layers of `mask`; false (and `hit`
    /// emptied) when there is none.
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit,
                 std::uint32_t mask = DefaultRaycastLayers);
    /// Every hit within `maxDistance`, nearest first.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance,
                                       std::uint32_t mask = DefaultRaycastLayers);

    std::size_t BodyCount() const { return _bodies.size(); }
    /// Pairs touching after the last step.
    std::size_t TouchingPairs() const { return _touching.size(); }

private:
    friend class Collider;
    friend class Rigidbody;
    friend class CharacterController;

    struct Body {
        Ref<Collider> collider;
        BodyDesc3D desc;
        Pose3D syncedPose;  // the pose body and transform last agreed on
        std::uint32_t layerBit = 1;
        bool built = false;
        Vec3 velocityBeforeStep;  // collisions report how fast they met, not how fast they rest
    };
    using Pair = std::pair<BodyId3D, BodyId3D>;
    struct Touch {
        bool trigger = false;
        std::vector<ContactPoint> contacts;
    };
    struct PendingExit {
        Ref<Collider> a, b;
        bool trigger;
    };

    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void ColliderChanged(Collider& collider);
    void RigidbodyChanged(Rigidbody& rigidbody);
    Vec3 VelocityOf(const Rigidbody& rigidbody, bool beforeStep = false) const;
    void SetVelocityOf(Rigidbody& rigidbody, Vec3 velocity);
    /// The sweep of a controller's capsule from its current place by `motion`.
    bool Sweep(CharacterController& controller, Vec3 from, Vec3 to, BackendHit3D& hit);

    BodyDesc3D DescribeBody(const Collider& collider) const;
    Pose3D PoseOf(const Collider& collider) const;
    /// Pushes moved transforms and rebuilt shapes into the simulation.
    void Sync();
    void PullDynamicBodies();
    void DeliverContacts();
    void Deliver(const Pair& pair, const Touch& touch, int kind);
    Collider* Resolve(BodyId3D id) const;
    std::vector<RaycastHit> Cast(const Ray& ray, float maxDistance, std::uint32_t mask, bool all);

    Engine& _engine;
    Engine::SystemId _system = 0;
    std::unique_ptr<PhysicsBackend3D> _backend;
    Vec3 _gravity{0, -9.81f, 0};
    std::unordered_map<BodyId3D, Body> _bodies;
    std::map<Pair, Touch> _touching;
    std::vector<PendingExit> _pendingExits;
    std::vector<ContactPair3D> _scratch;
    std::vector<BackendHit3D> _hits;
};

}  // namespace Stage
