#pragma once
// RoleTrigger: relays its object's 3D trigger entries to code that has no component of its own
// there. When another collider starts touching one of this object's colliders (either side a
// trigger), TriggerAction is called with the other collider's object; staying and leaving are
// ignored.

#include <functional>

#include "engine/core/SceneObject.h"
#include "framework/ai/BaseTrigger.h"

namespace TrellEngine::Character {

class RoleTrigger : public BaseTrigger {
public:
    /// May be empty. It may destroy either object: destruction waits for the end of the frame.
    std::function<void(Stage::SceneObject& other)> TriggerAction;

protected:
    void OnTriggerEnter(Stage::Collider& other) override;
};

}  // namespace TrellEngine::Character
