/*
 * Without a target the object stays where it is; its rotation is left alone.
 */
#include "framework/ai/FollowCamera.h"

namespace TrellEngine::Character {

void FollowCamera::OnFrame() {
    if (Stage::Transform* target = TrTarget.Get()) GetTransform().SetPosition(target->Position());
}

}  // namespace TrellEngine::Character
