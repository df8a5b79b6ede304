#pragma once
// The skeleton every sample shares: Stage::RunApp (the same command line as the game) under the
// sample's own identity (organisation "Stage Samples", the sample's name), so no sample touches
// the game's profile. A headless run without --frames makes a few frames and ends; any error line
// logged during the run fails it (exit 1), so a headless run in CI fails on a logged error. It
// needs only the engine; framework samples start through FrameworkSample, which registers the
// framework's components first.

#include <functional>
#include <string>

namespace Stage {
class Engine;
class SceneObject;
}  // namespace Stage

namespace Lumbra::Samples {

/// Builds the sample's scene in the running engine. It may throw Stage::Error or log an error:
/// either fails the run.
using SampleBuilder = std::function<void(Stage::Engine&)>;

/// Frames a headless run makes when --frames is not given (a headless run never ends by itself).
inline constexpr long kDefaultHeadlessFrames = 60;

/// Runs one sample from main(); returns the process's exit code. `title` names the sample in
/// its messages and usage text.
int RunSample(int argc, char** argv, const char* title, const SampleBuilder& build);

/// An instance of the template at `resourcePath` as a root of the active scene (or under
/// `parent`). Raises Stage::InvalidOperationError when the store has no such template.
Stage::SceneObject* SpawnTemplate(const std::string& resourcePath, Stage::SceneObject* parent = nullptr);

}  // namespace Lumbra::Samples
