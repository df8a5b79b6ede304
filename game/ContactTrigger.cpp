/*
 * Prepares a trigger's rigid body at set-up, leaving the field null when the object has none.
 */
#include "game/ContactTrigger.h"

#include "engine/core/SceneObject.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace Mirel {

void ContactTrigger::OnSetUp() {
    Stage::Rigidbody2D* body = Owner().Get<Stage::Rigidbody2D>();
    if (body) body->SetGravityScale(0);
    Rigidbody = body;
}

}  // namespace Mirel
