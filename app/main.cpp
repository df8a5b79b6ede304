// lumbra: the game. Parses the command line, starts the engine on the start scene and runs the
// frame loop until a normal quit, in a window or headless, saving a screenshot when asked,
// playing a timed input script or letting the bot play when asked.

#include <atomic>
#include <csignal>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/AssetFolder.h"
#include "app/Autoplay.h"
#include "app/DesktopKeys.h"
#include "app/FrameLog.h"
#include "app/LaunchOptions.h"
#include "app/PromoFlags.h"
#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "app/ShownFrames.h"
#include "app/StartScene.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/modules/DefaultModules.h"
#include "engine/render/RenderSystem.h"
#include "framework/log/TerminalColours.h"
#include "game/GameComponents.h"

namespace {

std::atomic<bool> g_stopSignal{false};

void OnStopSignal(int) {
    g_stopSignal = true;
}

/// The --screenshot request and what became of it.
struct Screenshot {
    std::string path;
    std::optional<std::int64_t> frame;
    bool done = false;
    bool failed = false;

    bool Take(Stage::RenderSystem& render) {
        done = true;
        std::string error;
        if (render.SaveScreenshot(path, error)) return true;
        failed = true;
        std::cerr << "lumbra: " << error << "\n";
        return false;
    }
};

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
    // The whole script is read before anything runs, so a bad line never leaves a half-played run.
    std::optional<Lumbra::ScriptParse> script;
    if (!parsed.options.scriptPath.empty()) {
        script = Lumbra::LoadScript(parsed.options.scriptPath);
        for (const std::string& error : script->errors) std::cerr << "lumbra: " << error << "\n";
        if (!script->errors.empty()) {
            std::cerr << "lumbra: the script was not run\n";
            return 2;
        }
    }
    if (parsed.options.seed) Stage::Random::Seed(*parsed.options.seed);
    Lumbra::ApplyPromoSettings(parsed.options);

    const Lumbra::AssetFolder assets =
        Lumbra::FindAssetFolder(parsed.options.assetsDir, Lumbra::ExecutablePath(), LUMBRA_ASSET_DIR);
    if (!assets.error.empty()) {
        std::cerr << "lumbra: " << assets.error << "\n";
        return 2;
    }
    Stage::EngineOptions engineOptions = Lumbra::EngineOptionsFrom(parsed.options);
    engineOptions.assetsDir = assets.path;
    TrellEngine::ShowLogColoursOnTerminal();
    Stage::Engine engine(engineOptions);
    Stage::InstallDefaultModules(engine);
    Mirel::RegisterGameComponents();
    std::optional<Lumbra::FrameLog> frameLog;
    if (!parsed.options.frameLogPath.empty()) {
        frameLog.emplace(engine, parsed.options.frameLogPath);
        if (!frameLog->IsOpen()) {
            std::cerr << "lumbra: cannot write the frame log " << parsed.options.frameLogPath << "\n";
            return 2;
        }
    }

    // Ctrl-C and SIGTERM end the run like closing the window: the quit call-ins still run.
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    engine.AddSystem(Stage::FramePhase::Input, [&engine] {
        if (g_stopSignal) engine.Quit();
    });

    Stage::RenderSystem* render = nullptr;
    try {
        render = &engine.Module<Stage::RenderSystem>();
    } catch (const Stage::Error& e) {
        std::cerr << "lumbra: " << e.what()
                  << (parsed.options.headless ? "\n" : " (use --headless to run without a window)\n");
        return 1;
    }
    // Nobody sees a headless run's frames: only those written as screenshots are drawn.
    render->SetDrawOnDemand(parsed.options.headless);
    if (!parsed.options.shownFramesDir.empty() &&
        !Lumbra::WriteShownFrames(*render, parsed.options.shownFramesDir)) {
        std::cerr << "lumbra: cannot write shown frames into " << parsed.options.shownFramesDir << "\n";
        return 2;
    }
    Stage::Input::Install(engine);  // polled input reads from the first frame, UI or not
    Screenshot screenshot{parsed.options.screenshotPath, parsed.options.screenshotFrame};
    if (!screenshot.path.empty() && screenshot.frame) {
        // Added after the render system's own pass, so it sees that frame finished.
        engine.AddSystem(Stage::FramePhase::Render, [&] {
            if (screenshot.done || engine.FrameCount() != *screenshot.frame) return;
            if (!screenshot.Take(*render)) engine.Quit();
        });
    }

    std::optional<Lumbra::ScriptPlayer> player;
    if (script) player.emplace(engine, *render, std::move(script->commands));
    std::optional<Lumbra::Autoplay> bot;
    if (parsed.options.autoplay)
        bot.emplace(engine, parsed.options.autoplayGames,
                    parsed.options.seed.value_or(std::random_device{}()));
    const Lumbra::DesktopKeys keys(engine);

    const Lumbra::StartScene start(engine);
    if (start.Failed()) return 1;
    engine.Run(parsed.options.frames);
    if (start.Failed()) return 1;
    // A run ended before the bot was done still says what it played.
    if (bot && !bot->Finished()) Stage::Console::Normal(bot->Interim().Line());
    const int botStatus = bot && bot->Result().gaveUp ? 1 : 0;
    if (screenshot.path.empty()) return botStatus;
    if (!screenshot.frame && !screenshot.done) screenshot.Take(*render);
    if (!screenshot.done) {
        std::cerr << "lumbra: no screenshot: the run ended at frame " << engine.FrameCount()
                  << ", before frame " << *screenshot.frame << "\n";
        return 1;
    }
    return screenshot.failed ? 1 : botStatus;
}
