#pragma once
// ContactTrigger: what the three contact triggers of a sliding block share. Each sits on an object
// with a 2D rigid body and a trigger collider; at set-up it takes that body and switches its
// gravity off, so the block's triggers do not fall. The kinds only differ in what they queue in
// the girl when something enters them.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Stage {
class Rigidbody2D;
}

namespace Mirel {

class ContactTrigger : public Stage::Component {
public:
    /// The rigid body on this trigger's object; kept from falling.
    Stage::Ref<Stage::Rigidbody2D> Rigidbody;

protected:
    void OnSetUp() override;
};

}  // namespace Mirel
