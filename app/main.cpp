// lumbra: the game. Parses the command line, starts the engine on the start scene and runs the
// frame loop until a normal quit.

#include <atomic>
#include <csignal>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/LaunchOptions.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "engine/render/DesktopWindow.h"
#include "game/GameComponents.h"

namespace {

std::atomic<bool> g_stopSignal{false};

void OnStopSignal(int) {
    g_stopSignal = true;
}

Stage::EngineOptions EngineOptionsFrom(const Lumbra::LaunchOptions& launch) {
    Stage::EngineOptions options;
    options.headless = launch.headless;
    options.fixedDelta = launch.fixedDelta;
    options.screenWidth = launch.screenWidth;
    options.screenHeight = launch.screenHeight;
    options.persistentDataDir = launch.dataDir;
    options.languageTag = launch.languageTag;
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const Lumbra::ParseResult parsed = Lumbra::ParseLaunchOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "lumbra: " << parsed.error << "\nTry 'lumbra --help' for the options.\n";
        return 2;
    }
    if (parsed.options.help) {
        std::cout << Lumbra::UsageText();
        return 0;
    }
    if (parsed.options.seed) Stage::Random::Seed(*parsed.options.seed);

    Stage::Engine engine(EngineOptionsFrom(parsed.options));
    Mirel::RegisterGameComponents();

    // Ctrl-C and SIGTERM end the run like closing the window: the quit call-ins still run.
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    engine.AddSystem(Stage::FramePhase::Input, [&engine] {
        if (g_stopSignal) engine.Quit();
    });

    std::unique_ptr<Stage::DesktopWindow> window;
    if (!parsed.options.headless) {
        try {
            window = std::make_unique<Stage::DesktopWindow>(engine, "Lumbra");
        } catch (const Stage::Error& e) {
            std::cerr << "lumbra: " << e.what() << " (use --headless to run without a window)\n";
            return 1;
        }
    }

    if (!engine.LoadScene("start")) return 1;
    engine.Run(parsed.options.frames);
    return 0;
}
