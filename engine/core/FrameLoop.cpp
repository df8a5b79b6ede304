#include "engine/core/FrameLoop.h"

#include "engine/core/Engine.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <chrono>
#endif

namespace Stage {

#ifdef __EMSCRIPTEN__
namespace {

struct BrowserLoop {
    Engine* engine;
    std::optional<std::int64_t> maxFrames;
    std::int64_t ran = 0;

    bool Over() const { return engine->QuitRequested() || (maxFrames && ran >= *maxFrames); }
};

/// Frames of a flat-out run (headless on fixed time) share one animation frame up to this long.
constexpr std::chrono::milliseconds kFlatOutSlice{12};

void OneAnimationFrame(void* data) {
    auto& loop = *static_cast<BrowserLoop*>(data);
    const bool flatOut = loop.engine->Headless() && loop.engine->FixedFrameDelta();
    const auto start = std::chrono::steady_clock::now();
    do {
        if (loop.Over()) break;
        loop.engine->RunFrame();
        ++loop.ran;
    } while (flatOut && std::chrono::steady_clock::now() - start < kFlatOutSlice);
    if (!loop.Over()) return;
    emscripten_cancel_main_loop();
    loop.engine->DeliverQuit();
    EM_ASM({
        if (Module.onGameEnd) Module.onGameEnd();
    });
}

}  // namespace

void RunFrameLoop(Engine& engine, std::optional<std::int64_t> maxFrames) {
    // Lives as long as the page: the loop outlives this call, which never returns.
    auto* loop = new BrowserLoop{&engine, maxFrames};
    emscripten_set_main_loop_arg(OneAnimationFrame, loop, 0, true);
}

#else

void RunFrameLoop(Engine& engine, std::optional<std::int64_t> maxFrames) {
    std::int64_t ran = 0;
    while (!engine.QuitRequested() && (!maxFrames || ran < *maxFrames)) {
        engine.RunFrame();
        ++ran;
    }
    engine.DeliverQuit();
}

#endif

}  // namespace Stage
