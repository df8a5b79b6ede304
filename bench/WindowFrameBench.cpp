// Windowed frame cost, side by side in one run (needs a display; under CI use xvfb-run):
//   - the bare SDL2 yardstick (bench/bare/BareScene.h: the very frame bench/bare_sdl draws for
//     scripts/bench, in a window opened the same way);
//   - the tofu game's windowed frame on its main menu;
//   - the 3D sample scene (CPU projection, depth sort, one geometry call); the counter
//     "triangles" is what it drew in its last frame.
// Each figure's time is the wall time of one whole frame, its present included. The engine's
// own pacing is off (a very high target frame rate), but every window here presents with vsync,
// and Xvfb paces presents at 60 Hz as a display does: the time is then the refresh interval
// (16.7 ms), whatever the frame cost. What a frame costs is the counter "cpu_ms", the process's
// cpu time a frame over all threads (the renderer's own, llvmpipe's, included); the "CPU" column
// is the main thread's alone.
//   xvfb-run -a -s "-screen 0 1024x1392x24" build/release/bench/WindowFrameBench
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <sys/resource.h>

#include <cstdlib>
#include <string>

#include "app/samples/Scene3D.h"
#include "bench/bare/BareScene.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/mesh/MeshScene.h"
#include "engine/modules/DefaultModules.h"
#include "engine/render/RenderSystem.h"
#include "game/GameComponents.h"

namespace {

constexpr int kWidth = 720, kHeight = 1280;
constexpr int kNoPacing = 100000;

bool HasDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return true;
    state.SkipWithError("no display: run under xvfb-run");
    return false;
}

/// The process's cpu time so far, all threads, in milliseconds.
double CpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

/// Runs `frame` once an iteration and reports the cpu time it took a frame.
template <class Frame>
void Measure(benchmark::State& state, Frame frame) {
    const double start = CpuMs();
    for (auto _ : state) frame();
    state.counters["cpu_ms"] = benchmark::Counter(CpuMs() - start, benchmark::Counter::kAvgIterations);
}

void BM_BareSdlRectangles(benchmark::State& state) {
    if (!HasDisplay(state) || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    Bare::Window window;
    std::string error;
    if (!Bare::Open(kWidth, kHeight, window, error)) {
        state.SkipWithError(error.c_str());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    long n = 0;
    Measure(state, [&] {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        Bare::DrawFrame(window, ++n);
        SDL_RenderPresent(window.renderer);
    });
    Bare::Close(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_BareSdlRectangles)->Unit(benchmark::kMillisecond)->MinTime(3);

Stage::EngineOptions Windowed() {
    Stage::EngineOptions options;
    options.headless = false;
    options.fixedDelta = 1.0 / 60.0;
    options.assetsDir = LUMBRA_ASSET_DIR;
    return options;
}

void BM_Game2DWindowFrame(benchmark::State& state) {
    if (!HasDisplay(state)) return;
    Stage::Console::SetEcho(false);
    Stage::Engine engine(Windowed());
    Stage::InstallDefaultModules(engine);
    Mirel::RegisterGameComponents();
    engine.Module<Stage::RenderSystem>();
    Stage::Input::Install(engine);
    engine.LoadScene("start");
    for (int i = 0; i < 120; ++i) engine.RunFrame();  // start-up, menu shown, pictures rasterised
    engine.SetTargetFrameRate(kNoPacing);
    Measure(state, [&] { engine.RunFrame(); });
    Stage::Console::SetEcho(true);
}
BENCHMARK(BM_Game2DWindowFrame)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_Scene3DWindowFrame(benchmark::State& state) {
    if (!HasDisplay(state)) return;
    Stage::Console::SetEcho(false);
    Stage::Engine engine(Windowed());
    Stage::InstallDefaultModules(engine);
    engine.Module<Stage::RenderSystem>();
    Lumbra::Samples::BuildScene3D(engine);
    for (int i = 0; i < 10; ++i) engine.RunFrame();
    engine.SetTargetFrameRate(kNoPacing);
    Measure(state, [&] { engine.RunFrame(); });
    state.counters["triangles"] = static_cast<double>(engine.Module<Stage::MeshScene>().DrawnTriangleCount());
    Stage::Console::SetEcho(true);
}
BENCHMARK(BM_Scene3DWindowFrame)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
