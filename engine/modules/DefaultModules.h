#pragma once
// DefaultModules: the engine's standard modules joined to a running engine. The core knows scenes,
// objects, templates and the frame loop only; rendering, UI, animation, 2D physics and audio come
// in here: their asset loaders go into the engine's resource store and their components become
// nameable in templates. The game, the samples, the test world and the benchmarks call it right
// after making the engine; calling it again is harmless.

namespace Stage {

class Engine;

void InstallDefaultModules(Engine& engine);

}  // namespace Stage
