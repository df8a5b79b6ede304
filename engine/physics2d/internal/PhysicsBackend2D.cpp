/*
 * Chooses the simulation behind the world: Null returns early, and any other value falls through
 * to Box2D.
 */
#include "engine/physics2d/internal/PhysicsBackend2D.h"

namespace Stage {

std::unique_ptr<PhysicsBackend2D> MakePhysicsBackend2D(PhysicsBackendKind2D kind) {
    switch (kind) {
        case PhysicsBackendKind2D::Null:
            return MakeNullPhysicsBackend2D();
        case PhysicsBackendKind2D::Box2D:
            break;
    }
    return MakeBox2DBackend();
}

}  // namespace Stage
