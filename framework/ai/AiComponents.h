#pragma once
// AiComponents: makes the AI sample's components, the character helpers and the joystick nameable in
// templates. Registering again is harmless.

namespace TrellEngine::AI {

void RegisterAiComponents();

}  // namespace TrellEngine::AI
