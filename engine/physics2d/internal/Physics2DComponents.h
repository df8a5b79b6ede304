#pragma once
// Registers the 2D physics components with the component registry so that templates can name
// them: Rigidbody2D (bodyType "Dynamic" | "Kinematic" | "Static", gravityScale, mass,
// simulated), BoxCollider2D (size, offset, isTrigger), CircleCollider2D (radius, offset,
// isTrigger). Sizes are in the object's local units. Calling it again changes nothing.

namespace Stage {

void RegisterPhysics2DComponents();

}  // namespace Stage
