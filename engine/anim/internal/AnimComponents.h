#pragma once
// Registers the animation module's components with the component registry so templates can
// name them:
//   { "type": "Animator",
//     "states": { "idle": "Anim/girl_idle", "jump": "Anim/girl_jump" },   // state -> clip path
//     "defaultState": "idle",
//     "speed": 1 }

namespace Stage {

/// Idempotent; call before loading templates that use animators.
void RegisterAnimComponents();

}  // namespace Stage
