#include "framework/ai/RoleTrigger.h"

namespace TrellEngine::Character {

void RoleTrigger::OnTriggerEnter(Stage::Collider& other) {
    // A copy, so an action that replaces or clears itself finishes its own call.
    if (const auto action = TriggerAction) action(other.Owner());
}

}  // namespace TrellEngine::Character
