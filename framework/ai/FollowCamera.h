#pragma once
// FollowCamera: puts its object (a camera, a label, a shadow) at the target's position every
// frame.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace TrellEngine::Character {

class FollowCamera : public Stage::Component {
public:
    Stage::Ref<Stage::Transform> TrTarget;

protected:
    void OnFrame() override;
};

}  // namespace TrellEngine::Character
