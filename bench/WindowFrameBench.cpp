// Windowed frame cost, side by side in one run (needs a display; under CI use xvfb-run):
//   - a bare SDL2 program drawing 200 filled rectangles into a 720 × 1280 frame texture that is
//     scaled into the window, as the engine's window device does: the yardstick;
//   - the tofu game's windowed frame on its main menu;
//   - the 3D sample scene (about 5 000 triangles: CPU projection, depth sort, one geometry call).
// Frame pacing is off (a very high target frame rate), so each figure is the work of one frame.
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/release/bench/WindowFrameBench
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>

#include "app/samples/Scene3D.h"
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

void BM_BareSdlRectangles(benchmark::State& state) {
    if (!HasDisplay(state) || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    SDL_Texture* frame =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
    int n = 0;
    for (auto _ : state) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderTarget(renderer, frame);
        SDL_SetRenderDrawColor(renderer, 40, 60, 90, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < 200; ++i) {
            const SDL_Rect r{(i * 37 + n) % (kWidth - 80), (i * 53) % (kHeight - 60), 80, 60};
            SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(i), static_cast<Uint8>(255 - i), 128, 255);
            SDL_RenderFillRect(renderer, &r);
        }
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderCopy(renderer, frame, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        ++n;
    }
    SDL_DestroyTexture(frame);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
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
    for (auto _ : state) engine.RunFrame();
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
    for (auto _ : state) engine.RunFrame();
    state.counters["triangles"] = static_cast<double>(engine.Module<Stage::MeshScene>().DrawnTriangleCount());
    Stage::Console::SetEcho(true);
}
BENCHMARK(BM_Scene3DWindowFrame)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
