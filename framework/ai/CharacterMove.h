#pragma once
// CharacterMove: walks its object straight toward a target (in world space) at a steady speed and
// stops on the target instead of stepping past it. When set up it adds a RoleTrigger to its object
// (kept in Trigger), so code can hear what the walker runs into without a component of its own.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/ai/RoleTrigger.h"

namespace TrellEngine::Character {

class CharacterMove : public Stage::Component {
public:
    Stage::Ref<Stage::Transform> TrTarget;
    /// Units per second.
    float Speed = 0.0f;
    /// The RoleTrigger added at set-up; empty before that or once it was destroyed.
    Stage::Ref<RoleTrigger> Trigger;

protected:
    void OnSetUp() override;
    void OnFrame() override;
};

}  // namespace TrellEngine::Character
