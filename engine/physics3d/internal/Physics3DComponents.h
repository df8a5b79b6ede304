#pragma once
// Registers the 3D physics components with the component registry: BoxCollider { "size",
// "center", "isTrigger" }, Rigidbody { "isKinematic", "useGravity", "mass" }, CharacterController
// { "radius", "height", "center", "slopeLimit" }.

namespace Stage {

void RegisterPhysics3DComponents();

}  // namespace Stage
