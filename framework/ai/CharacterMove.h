#pragma once
// CharacterMove: walks its object straight toward a target (in world space) at a steady speed and
// stops on the target instead of stepping past it.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace TrellEngine::Character {

class CharacterMove : public Stage::Component {
public:
    Stage::Ref<Stage::Transform> TrTarget;
    /// Units per second.
    float Speed = 0.0f;

protected:
    void OnFrame() override;
};

}  // namespace TrellEngine::Character
