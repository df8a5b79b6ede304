#pragma once
// FrameLoop: how Engine::Run runs the frames on this platform. The desktop loops until a quit (or
// `maxFrames` frames), delivers the quit call-ins and returns. A browser owns the loop: each
// animation frame runs one frame (headless on fixed time, as many as fit in a few milliseconds,
// for tests and bots); the call hands the loop to the browser and never returns to its caller,
// whose locals stay alive. After the last frame the quit call-ins run and the page's
// Module.onGameEnd() is called.

#include <cstdint>
#include <optional>

namespace Stage {

class Engine;

void RunFrameLoop(Engine& engine, std::optional<std::int64_t> maxFrames);

}  // namespace Stage
