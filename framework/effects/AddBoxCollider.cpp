/*
 * Builds one box collider on the owner by measuring each direct child with a temporary collider
 * and copying the tallest measurement.
 */
#include "framework/effects/AddBoxCollider.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"

namespace TrellEngine {

Stage::BoxCollider* AddBoxCollider::AddCollider() {
    auto* box = Owner().AddComponent<Stage::BoxCollider>();
    for (std::size_t i = 0; i < Owner().ChildCount(); ++i) {
        Stage::SceneObject* child = Owner().Child(i);
        auto* measure = child->AddComponent<Stage::BoxCollider>();  // fits the child's mesh
        // Only height decides, and strictly, so the first of equally tall children wins.
        if (box->Size().y < measure->Size().y) {
            // Adding the child's local position carries the centre into the owner's space: for an
            // unrotated, unscaled child at (2, 0, 0), centre (0, 1, 0) becomes (2, 1, 0).
            box->SetCenter(measure->Center() + child->GetTransform().LocalPosition());
            box->SetSize(measure->Size());
        }
        // Out of the physics world now, gone at the end of the frame.
        measure->SetEnabled(false);
        Stage::Destroy(measure);
    }
    return box;
}

Stage::BoxCollider* AddBoxCollider::AddApartmentsCollider() {
    Stage::BoxCollider* box = AddCollider();
    box->SetSize({5, box->Size().y, 5});
    return box;
}

}  // namespace TrellEngine
