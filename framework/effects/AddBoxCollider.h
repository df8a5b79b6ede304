#pragma once
// AddBoxCollider: before its first frame gives its object one 3D box collider fitted to its
// tallest direct child (each child's mesh is measured with a box collider of its own, which is
// removed again at once).

#include "engine/core/Component.h"

namespace Stage {
class BoxCollider;
}

namespace TrellEngine {

class AddBoxCollider : public Stage::Component {
public:
    /// Adds the collider; returns it.
    Stage::BoxCollider* AddCollider();
    /// The same, then widened to 5 × 5 at its height (for apartment blocks).
    Stage::BoxCollider* AddApartmentsCollider();

protected:
    void OnFirstFrame() override { AddCollider(); }
};

}  // namespace TrellEngine
