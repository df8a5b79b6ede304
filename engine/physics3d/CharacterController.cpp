/*
 * Moves a capsule through the 3D world by repeated sweeps. Each pass goes as far as its sweep
 * allows, sorts the hit into below, above or sides by the normal, and keeps only the motion that
 * runs along the surface. The transform is written once, after the last pass, and only then do the
 * object's active components hear of the recorded hits.
 */
#include "engine/physics3d/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CallIns.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/PhysicsWorld3D.h"

namespace Stage {
namespace {

constexpr int kSlides = 4;
constexpr float kSkin = 0.01f;  // kept between the capsule and what it stops at

}  // namespace

void CharacterController::SetRadius(float radius) {
    _radius = std::max(radius, 0.001f);
    Changed();
}

void CharacterController::SetHeight(float height) {
    _height = std::max(height, 0.0f);
    Changed();
}

ShapeDesc3D CharacterController::ScaledShape(Vec3 scale) const {
    ShapeDesc3D shape;
    shape.kind = ShapeKind3D::Capsule;
    shape.radius = _radius * std::max(scale.x, scale.z);
    // A capsule cannot be shorter than its two caps: radius 0.5 at scale (3, 1, 1) becomes 1.5, so
    // a height of 2 is raised to 3.
    shape.height = std::max(_height * scale.y, 2 * shape.radius);
    return shape;
}

unsigned CharacterController::Move(Vec3 motion) {
    Transform& transform = GetTransform();
    if (!IsActiveAndEnabled()) {
        transform.SetPosition(transform.Position() + motion);
        return CollisionNone;
    }
    PhysicsWorld3D& world = Engine::Current().Module<PhysicsWorld3D>();
    const Vec3 offset = transform.Rotation().Rotate(Center().Scaled(transform.LossyScale()));
    Vec3 position = transform.Position() + offset;
    Vec3 remaining = motion;
    const float cosSlope = std::cos(_slopeLimit * DegToRad);
    unsigned flags = CollisionNone;
    std::vector<ControllerHit> hits;
    for (int i = 0; i < kSlides && remaining.Length() > 1e-6f; ++i) {
        BackendHit3D hit;
        if (!world.Sweep(*this, position, position + remaining, hit)) {
            position += remaining;
            break;
        }
        const float length = remaining.Length();
        // A fraction of 0.5 on a length of 2 gives a travel of 0.99. The clamp keeps a hit nearer
        // than the skin from pushing the capsule backwards.
        const float travel = std::max(0.0f, hit.fraction * length - kSkin);
        position += remaining * (travel / length);
        if (hit.normal.y >= cosSlope)
            flags |= CollisionBelow;
        else if (hit.normal.y <= -cosSlope)
            flags |= CollisionAbove;
        else
            flags |= CollisionSides;
        hits.push_back({world.Resolve(hit.body), hit.point, hit.normal, Normalized(motion), motion.Length()});
        // Slide: what is left of the move, without the part into the surface.
        remaining = remaining * (1 - travel / length);
        // A leftover of (1, 0, -1) against a wall with normal (0, 0, 1) has a dot product of -1
        // and becomes (1, 0, 0).
        remaining -= hit.normal * remaining.Dot(hit.normal);
    }
    transform.SetPosition(position - offset);
    _grounded = (flags & CollisionBelow) != 0;
    // Told after the move, so a call-in may move or remove what was hit.
    const Ref<CharacterController> self(this);
    std::vector<Ref<Component>> listeners;
    for (Component* c : Owner().GetAll<Component>())
        if (c->IsActiveAndEnabled()) listeners.emplace_back(c);
    for (const ControllerHit& hit : hits)
        for (const Ref<Component>& c : listeners)
            if (c && self && hit.collider) CallIns::ControllerMoveHit(*c, hit);
    return flags;
}

}  // namespace Stage
