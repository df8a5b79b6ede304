#pragma once
// PhysicsWorld2D: the engine's 2D physics, one per engine (engine.Module<PhysicsWorld2D>()).
// Each fixed step it pushes every body's transform into the simulation, steps it, writes moving
// dynamic bodies back to their transforms and then delivers the trigger call-ins of the step.
// Bodies are per object: made when the first collider or rigid body there is enabled, removed
// when the last one is disabled or destroyed. Destroyed with the engine.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/physics2d/internal/PhysicsBackend2D.h"
#include "engine/physics2d/internal/TriggerContacts2D.h"

namespace Stage {

class Collider2D;
class Rigidbody2D;
class SceneObject;

class PhysicsWorld2D : public EngineModule {
public:
    explicit PhysicsWorld2D(Engine& engine);
    ~PhysicsWorld2D() override;

    /// World units per second squared; (0, -9.81) by default.
    Vec2 Gravity() const { return _gravity; }
    void SetGravity(Vec2 gravity);

    /// Replaces the simulation. Only while no body exists (InvalidOperationError otherwise).
    void UseBackend(PhysicsBackendKind2D kind);

    /// One step of `seconds`; the engine runs it once per fixed step, after the step call-ins.
    /// Trigger call-ins run inside it, after the simulation: they may change, add or remove
    /// colliders and bodies (the changes take effect at the next step).
    void Step(float seconds);

    /// Bodies in the simulation.
    std::size_t BodyCount() const { return _bodies.size(); }
    /// Trigger pairs touching after the last step.
    std::size_t TouchingTriggerPairs() const { return _triggers.TouchingCount(); }

private:
    friend class Collider2D;
    friend class Rigidbody2D;

    struct Body {
        Ref<SceneObject> object;
        Ref<Rigidbody2D> rigidbody;
        std::vector<Ref<Collider2D>> colliders;
        BodyHandle2D handle = 0;
        BodySettings2D settings;
        std::vector<ShapeSettings2D> shapes;
        Vec2 scale;
        /// The transform's pose when body and transform last agreed.
        BodyPose2D syncedPose;
    };

    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    void AddRigidbody(Rigidbody2D& rigidbody);
    void RemoveRigidbody(Rigidbody2D& rigidbody);

    Body& BodyFor(SceneObject& object);
    void DropBodyIfUnused(std::uint64_t objectId);
    Collider2D* Resolve(ColliderId id) const;
    void EndTriggerPairs(Body& body);

    void PushToSimulation(Body& body);
    void SyncSettings(Body& body);
    void SyncShapes(Body& body, bool force);
    void PullFromSimulation(Body& body);

    Engine& _engine;
    Engine::SystemId _system = 0;
    std::unique_ptr<PhysicsBackend2D> _backend;
    Vec2 _gravity{0, -9.81f};
    std::unordered_map<std::uint64_t, Body> _bodies;  // by object instance id
    std::unordered_map<ColliderId, Ref<Collider2D>> _colliders;
    TriggerContacts2D _triggers;
    std::vector<ContactEvent2D> _events;
};

}  // namespace Stage
