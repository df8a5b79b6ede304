#include "engine/physics2d/Rigidbody2D.h"

#include "engine/core/Engine.h"
#include "engine/physics2d/internal/PhysicsWorld2D.h"

namespace Stage {

void Rigidbody2D::SetMass(std::optional<float> mass) {
    _mass = mass && *mass > 0 ? mass : std::nullopt;
}

void Rigidbody2D::OnEnable() {
    Engine::Current().Module<PhysicsWorld2D>().AddRigidbody(*this);
}

void Rigidbody2D::OnDisable() {
    // While the engine shuts down the world may already be gone.
    if (auto* world = Engine::Current().FindModule<PhysicsWorld2D>()) world->RemoveRigidbody(*this);
}

}  // namespace Stage
