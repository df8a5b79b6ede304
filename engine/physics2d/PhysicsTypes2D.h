#pragma once
// Plain value types shared by the 2D physics world and its back ends: body and shape settings in
// world units, poses, and the contact events a back end reports from a step. No library headers.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace Stage {

/// How a rigid body moves. Dynamic bodies are moved by the simulation; kinematic and static ones
/// follow their transforms.
enum class BodyType2D { Dynamic, Kinematic, Static };

/// A collider's identity inside the physics world: its object's instance id. Back ends store it,
/// never a pointer, so a late event can always be checked against the live colliders.
using ColliderId = std::uint64_t;
/// A back end's handle for one body; 0 is never a valid body.
using BodyHandle2D = std::uint64_t;

struct BodyPose2D {
    Vec2 position;
    float angle = 0;  // radians, counter-clockwise
    bool operator==(const BodyPose2D&) const = default;
};

struct BodySettings2D {
    /// Follows its transform: the pose is pushed before each step and the velocity zeroed.
    bool transformDriven = true;
    float gravityScale = 0;
    /// Overrides the mass computed from the shapes (dynamic bodies only).
    std::optional<float> mass;
    /// False takes the body out of the simulation (no motion, no contacts).
    bool simulated = true;
    bool operator==(const BodySettings2D&) const = default;
};

enum class ShapeKind2D { Box, Circle };

/// One collider's shape in the body's frame, already scaled to world units.
struct ShapeSettings2D {
    ColliderId collider = 0;
    ShapeKind2D kind = ShapeKind2D::Box;
    Vec2 center;
    Vec2 halfSize;     // boxes
    float radius = 0;  // circles
    bool trigger = false;
    bool operator==(const ShapeSettings2D&) const = default;
};

/// Two colliders started (begin) or stopped touching during a step.
struct ContactEvent2D {
    ColliderId a = 0, b = 0;
    bool begin = true;
    /// At least one of the two shapes was a trigger when the event happened.
    bool trigger = false;
};

}  // namespace Stage
