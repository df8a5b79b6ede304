#pragma once
// What the three contact triggers of a block share.

#include "engine/core/SceneObject.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace Mirel {

/// The rigid body on `object` with its gravity switched off, so the block's triggers do not fall;
/// null when the object has none.
inline Stage::Rigidbody2D* TakeWeightlessBody(Stage::SceneObject& object) {
    Stage::Rigidbody2D* body = object.Get<Stage::Rigidbody2D>();
    if (body) body->SetGravityScale(0);
    return body;
}

}  // namespace Mirel
