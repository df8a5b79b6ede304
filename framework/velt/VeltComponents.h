#pragma once
// VeltComponents: makes the VeltEngine components nameable in templates. Registering again is
// harmless.

namespace VeltEngine {

void RegisterVeltComponents();

}  // namespace VeltEngine
