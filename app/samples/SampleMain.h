#pragma once
// The skeleton every sample shares: it reads the command line (the same flags as the game:
// --headless, --frames N, --fixed-dt S, --screenshot FILE[@FRAME], --screen WxH, --lang,
// --data-dir, --seed, --help), makes the engine and its renderer, lets the sample build its scene,
// runs the frame loop and saves the screenshot. It needs only the engine; framework samples start
// through FrameworkSample, which registers the framework's components first.
//
// Exit codes: 0 after a normal run; 1 when the engine could not start, the scene could not be
// built, the screenshot failed or any error line reached the console during the run (so a
// headless run in CI fails on a logged error); 2 for a bad command line.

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
