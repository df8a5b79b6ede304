#pragma once
// EngineComponents: makes every engine component nameable in templates (sprites, cameras, UI,
// animators, physics, audio). The engine calls it when it starts; registering again is harmless.

namespace Stage {

void RegisterEngineComponents();

}  // namespace Stage
