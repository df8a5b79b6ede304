#pragma once
// The 3D sample scene, shared by the sample and its frame benchmark: a capsule walks up and down a
// street of merged houses while a perspective camera follows it from the side; the walls
// between them turn see-through while they hide it; the frame rate shows in the top right corner.
// About a thousand triangles a frame (WindowFrameBench counts 965).

namespace Stage {
class Engine;
}

namespace Lumbra::Samples {

/// Builds the scene in the running engine (its renderer made, the framework's components
/// registered). Raises Stage::Error when an asset of the scene is missing.
void BuildScene3D(Stage::Engine& engine);

}  // namespace Lumbra::Samples
