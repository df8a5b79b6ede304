/*
 * Supplies what the 2D shapes share: the start of their scaled settings, which ScaledShape in each
 * shape completes, and their entry into and exit from the physics world.
 */
#include "engine/physics2d/Collider2D.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/internal/PhysicsWorld2D.h"

namespace Stage {

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    return Owner().Get<Rigidbody2D>();
}

ShapeSettings2D Collider2D::BaseShape(Vec2 scale) const {
    ShapeSettings2D shape;
    shape.collider = InstanceId();
    shape.trigger = _isTrigger;
    // The scale keeps its sign here, so mirroring moves the centre across: offset 1 at scale -2
    // gives -2.
    shape.center = {_offset.x * scale.x, _offset.y * scale.y};
    return shape;
}

void Collider2D::OnEnable() {
    Engine::Current().Module<PhysicsWorld2D>().AddCollider(*this);
}

void Collider2D::OnDisable() {
    // While the engine shuts down the world may already be gone.
    if (auto* world = Engine::Current().FindModule<PhysicsWorld2D>()) world->RemoveCollider(*this);
}

}  // namespace Stage
