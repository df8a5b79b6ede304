#pragma once
// Value types of the 3D physics: what the world tells the back end (shapes, bodies, poses) and
// what it hands to components (ray hits, collision records, controller hits). Colliders are
// named by their instance id between the world and the back end; components get Refs.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Stage {

class Collider;
class Rigidbody;
class Transform;

using BodyId3D = std::uint64_t;

struct Pose3D {
    Vec3 position;
    Quat rotation;
    bool operator==(const Pose3D&) const = default;
};

enum class ShapeKind3D { Box, Capsule };

/// A shape in world units, centred on its body's pose; capsules stand along their y axis.
struct ShapeDesc3D {
    ShapeKind3D kind = ShapeKind3D::Box;
    Vec3 halfExtents{0.5f, 0.5f, 0.5f};
    float radius = 0.5f;
    float height = 2.0f;  // capsule: end to end, caps included
    bool operator==(const ShapeDesc3D&) const = default;
};

struct BodyDesc3D {
    ShapeDesc3D shape;
    bool trigger = false;
    bool dynamic = false;  // simulated with mass; otherwise it follows its transform
    float mass = 1.0f;
    bool useGravity = true;
    bool operator==(const BodyDesc3D&) const = default;
};

/// A hit as the back end reports it.
struct BackendHit3D {
    BodyId3D body = 0;
    Vec3 point;
    Vec3 normal;
    float fraction = 0;  // along the cast, 0 to 1
};

struct ContactPoint {
    Vec3 point;
    Vec3 normal;  // pointing away from the other collider
};

/// Two colliders touching after a step, a < b; normals point from b to a.
struct ContactPair3D {
    BodyId3D a = 0, b = 0;
    std::vector<ContactPoint> contacts;
};

/// A ray cast's hit. Empty (all zero, no collider) when nothing was hit.
struct RaycastHit {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    Ref<Collider> collider;

    /// The transform of the hit collider's object, or null.
    Transform* GetTransform() const;
};

/// A 3D collision seen from one side: the other collider and where they touch.
struct Collision {
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;  // the other side's body, when it has one
    std::vector<ContactPoint> contacts;
    Vec3 relativeVelocity;
};

/// What a character controller's move ran into.
struct ControllerHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    Vec3 moveDirection;
    float moveLength = 0;
};

}  // namespace Stage
