// floor_cost: what a frame of play costs on a short stack and on a tall one. The bot plays one
// endless game without stopping; on the way up frames are laid out but not drawn and the loop
// runs flat out, and from each floor asked for the next frames are timed as the game runs them:
// in a window with --window (drawn, at the display's pace), else headless. Blocks far below the
// screen stay in the scene (the end-of-game zoom shows them), so a flat cost means they are culled.
//
//   floor_cost [--window] [--floors 50,1000] [--frames 300]
//
// Prints, for each floor, the process's cpu a frame (the renderer's threads included) and the
// main thread's, then the ratio of the last floor's to the first's.

#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/StartScene.h"
#include "engine/app/AssetFolder.h"
#include "engine/app/LaunchOptions.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/modules/DefaultModules.h"
#include "engine/render/RenderSystem.h"
#include "framework/log/Log.h"
#include "game/GameComponents.h"
#include "game/Girl.h"
#include "game/SceneMgr.h"

namespace {

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

struct Options {
    bool window = false;
    std::vector<int> floors{50, 1000};
    int frames = 300;
};

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--window") {
            options.window = true;
        } else if (arg == "--frames" && i + 1 < argc) {
            options.frames = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--floors" && i + 1 < argc) {
            options.floors.clear();
            std::stringstream list(argv[++i]);
            for (std::string floor; std::getline(list, floor, ',');)
                options.floors.push_back(std::atoi(floor.c_str()));
        } else {
            return false;
        }
    }
    return !options.floors.empty();
}

int Floor(Stage::Engine& engine) {
    auto* director = engine.FindFirst<Mirel::SceneMgr>();
    const Mirel::Girl* girl = director ? director->GirlScript.Get() : nullptr;
    return girl ? girl->Level : -1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: floor_cost [--window] [--floors 50,1000] [--frames 300]\n");
        return 2;
    }
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("floor-cost-" + std::to_string(getpid()));
    std::vector<std::string> args{"--fixed-dt", "0.0166667", "--seed",     "7",
                                  "--lang",     "en",        "--data-dir", data.string()};
    if (!options.window) args.push_back("--headless");
    const Stage::ParseResult parsed = Stage::ParseLaunchOptions(args);
    const Stage::AssetFolder assets = Stage::FindAssetFolder({}, {}, {}, LUMBRA_ASSET_DIR);
    if (!parsed.error.empty() || !assets.error.empty()) {
        std::fprintf(stderr, "floor_cost: %s%s\n", parsed.error.c_str(), assets.error.c_str());
        return 1;
    }
    Stage::Console::SetEcho(false);
    TrellEngine::Log::Close();
    Stage::EngineOptions engineOptions = Stage::EngineOptionsFrom(parsed.options);
    engineOptions.assetsDir = assets.path;
    Stage::Engine engine(engineOptions);
    Stage::InstallDefaultModules(engine);
    Mirel::RegisterGameComponents();
    Stage::RenderSystem& render = engine.Module<Stage::RenderSystem>();
    Stage::Input::Install(engine);
    Lumbra::Autoplay bot(engine, 1, 7);
    bot.PlayEndlessUpTo(1'000'000);
    const Lumbra::StartScene start(engine);

    std::vector<double> perFrame;
    for (const int floor : options.floors) {
        // Up to the floor as fast as it goes: nothing drawn, no pacing.
        render.SetDrawOnDemand(true);
        while (Floor(engine) < floor) {
            engine.SetTargetFrameRate(100000);  // the game sets its own at start
            engine.RunFrame();
            if (start.Failed() || bot.Finished() || engine.QuitRequested()) {
                std::fprintf(stderr, "floor_cost: the game ended at floor %d before floor %d\n",
                             Floor(engine), floor);
                return 1;
            }
        }
        render.SetDrawOnDemand(!options.window);
        engine.SetTargetFrameRate(60);
        for (int i = 0; i < 30; ++i) engine.RunFrame();  // the first drawn frames upload what they show
        const double cpu0 = ProcessCpuSeconds(), main0 = ThreadCpuSeconds();
        const auto wall0 = std::chrono::steady_clock::now();
        for (int i = 0; i < options.frames; ++i) engine.RunFrame();
        const double cpu = (ProcessCpuSeconds() - cpu0) * 1000 / options.frames;
        const double mainThread = (ThreadCpuSeconds() - main0) * 1000 / options.frames;
        const double wall =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall0).count() /
            options.frames;
        std::printf(
            "floor %4d (reached %4d): %7.3f ms cpu a frame, main thread %7.3f ms, wall %7.3f ms; "
            "%zu components called a frame\n",
            floor, Floor(engine), cpu, mainThread, wall,
            engine.RecurringListSize(Stage::RecurringCallIn::Frame));
        std::fflush(stdout);
        perFrame.push_back(cpu);
    }
    if (perFrame.size() > 1)
        std::printf("floor %d / floor %d cpu a frame: %.3f\n", options.floors.back(), options.floors.front(),
                    perFrame.back() / perFrame.front());
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    return 0;
}
