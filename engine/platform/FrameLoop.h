#pragma once
// FrameLoop: runs the engine's frames the platform's way. The desktop loops until a quit (or
// `maxFrames` frames) and returns what `finish` returns. A browser owns the loop: each animation
// frame runs one frame (or, headless on fixed time, as many as fit in a few milliseconds), the
// call returns to the browser at once without unwinding the caller, and `finish` runs after the
// last frame; its result goes to the page's Module.onGameEnd(code).

#include <cstdint>
#include <functional>
#include <optional>

namespace Stage {

class Engine;

int RunFrameLoop(Engine& engine, std::optional<std::int64_t> maxFrames, std::function<int()> finish);

}  // namespace Stage
