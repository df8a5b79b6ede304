#pragma once
// AiComponents: makes the AI sample's and the character helpers' components nameable in
// templates. Registering again is harmless.

namespace TrellEngine::AI {

void RegisterAiComponents();

}  // namespace TrellEngine::AI
