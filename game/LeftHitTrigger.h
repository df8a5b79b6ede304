#pragma once
// LeftHitTrigger: a contact trigger on the block's left side: a hit. It only queues its code in the girl; she
// handles it.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Stage {
class Rigidbody2D;
}

namespace Mirel {

class LeftHitTrigger : public Stage::Component {
public:
    /// The rigid body on this trigger's object; kept from falling.
    Stage::Ref<Stage::Rigidbody2D> Rigidbody;

protected:
    void OnSetUp() override;
    void OnTriggerEnter2D(Stage::Collider2D& other) override;
};

}  // namespace Mirel
