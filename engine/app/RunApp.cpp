#include "engine/app/RunApp.h"

#include <atomic>
#include <csignal>
#include <exception>
#include <iostream>

#include "engine/app/AssetFolder.h"
#include "engine/app/FrameLog.h"
#include "engine/app/Script.h"
#include "engine/app/ScriptPlayer.h"
#include "engine/app/ShownFrames.h"
#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/input/Input.h"
#include "engine/modules/DefaultModules.h"
#include "engine/platform/internal/PlatformPaths.h"
#include "engine/render/RenderSystem.h"

namespace Stage {
namespace {

// Set by the signal handler, which may touch nothing else; one process has one set of signals.
std::atomic<bool> g_stopSignal{false};

void OnStopSignal(int) {
    g_stopSignal = true;
}

/// Counts the error lines logged while it lives, for `failOnLoggedError`.
class ErrorCounter {
public:
    explicit ErrorCounter(bool active) : _active(active) {
        if (!_active) return;
        Console::SetCapture([this](ConsoleChannel channel, std::string_view) {
            if (channel == ConsoleChannel::Error) ++_count;
        });
    }
    ~ErrorCounter() {
        if (_active) Console::SetCapture({});
    }
    ErrorCounter(const ErrorCounter&) = delete;
    ErrorCounter& operator=(const ErrorCounter&) = delete;
    int Count() const { return _count; }

private:
    bool _active;
    int _count = 0;
};

/// The --screenshot request: at its frame (a render system added after the render pass, so it
/// sees that frame drawn) or, without one, after the last frame.
class Screenshot {
public:
    Screenshot(const std::string& program, const LaunchOptions& launch)
        : _program(program), _path(launch.screenshotPath), _frame(launch.screenshotFrame) {}

    void Arm(Engine& engine, RenderSystem& render) {
        if (_path.empty() || !_frame) return;
        engine.AddSystem(FramePhase::Render, [this, &engine, &render] {
            if (_done || engine.FrameCount() != *_frame) return;
            if (!Take(render)) engine.Quit();
        });
    }

    /// After the run: false when a screenshot was asked for and not saved.
    bool Finish(Engine& engine, RenderSystem& render) {
        if (_path.empty()) return true;
        if (!_frame && !_done) Take(render);
        if (!_done) {
            std::cerr << _program << ": no screenshot: the run ended at frame " << engine.FrameCount()
                      << ", before frame " << *_frame << "\n";
            return false;
        }
        return !_failed;
    }

private:
    bool Take(RenderSystem& render) {
        _done = true;
        std::string error;
        if (render.SaveScreenshot(_path, error)) return true;
        _failed = true;
        std::cerr << _program << ": " << error << "\n";
        return false;
    }

    std::string _program;
    std::string _path;
    std::optional<std::int64_t> _frame;
    bool _done = false;
    bool _failed = false;
};

/// Everything the frames reach, in the order it is made (and ended in reverse). It lives on the
/// heap: in a browser Engine::Run hands the loop to the page and never returns, and the stack
/// frames above it are given back (an exception unwinds them), so nothing the frames use may live
/// in them.
struct RunState {
    std::optional<Engine> engine;
    std::optional<ErrorCounter> errors;
    std::optional<FrameLog> frameLog;
    std::optional<Screenshot> screenshot;
    std::optional<ScriptPlayer> player;
    std::unique_ptr<AppSession> session;
};

int RunEngine(const std::string& program, const App& app, const LaunchOptions& launch,
              std::optional<ScriptParse>& script) {
    const AssetFolder assets = FindAssetFolder(
        launch.assetsDir, ExecutablePath(),
        app.installName.empty() ? app.identity.application : app.installName, app.sourceAssets);
    if (!assets.error.empty()) {
        std::cerr << program << ": " << assets.error << "\n";
        return 2;
    }
    EngineOptions options = EngineOptionsFrom(launch);
    options.assetsDir = assets.path;
    options.identity = app.identity;
    const auto run = std::make_unique<RunState>();
    Engine& engine = run->engine.emplace(options);
    // After the engine: the console's capture belongs to the running engine.
    const ErrorCounter& errors = run->errors.emplace(app.failOnLoggedError);
    InstallDefaultModules(engine);
    if (!launch.frameLogPath.empty()) {
        if (!run->frameLog.emplace(engine, launch.frameLogPath).IsOpen()) {
            std::cerr << program << ": cannot write the frame log " << launch.frameLogPath << "\n";
            return 2;
        }
    }

    // Ctrl-C and SIGTERM end the run like closing the window: the quit call-ins still run.
    g_stopSignal = false;
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    engine.AddSystem(FramePhase::Input, [&engine] {
        if (g_stopSignal) engine.Quit();
    });

    RenderSystem* render = nullptr;
    try {
        render = &engine.Module<RenderSystem>();
    } catch (const Error& e) {
        std::cerr << program << ": " << e.what()
                  << (launch.headless ? "\n" : " (use --headless to run without a window)\n");
        return 1;
    }
    // Nobody sees a headless run's frames: only those written as screenshots are drawn.
    render->SetDrawOnDemand(launch.headless);
    if (!launch.shownFramesDir.empty() && !WriteShownFrames(*render, launch.shownFramesDir)) {
        std::cerr << program << ": cannot write shown frames into " << launch.shownFramesDir << "\n";
        return 2;
    }
    Input::Install(engine);  // polled input reads from the first frame, UI or not
    Screenshot& screenshot = run->screenshot.emplace(program, launch);
    screenshot.Arm(engine, *render);
    if (script) run->player.emplace(engine, *render, std::move(script->commands), app.playArea);

    try {
        if (app.setup) run->session = app.setup(engine, launch);
    } catch (const Error& e) {
        std::cerr << program << ": the app could not be set up: " << e.what() << "\n";
        return 1;
    }
    std::optional<std::int64_t> frames = launch.frames;
    if (!frames && launch.headless) frames = app.headlessFrames;
    engine.Run(frames);
    const int sessionCode = run->session ? run->session->ExitCode() : 0;
    run->session.reset();
    const bool shotOk = screenshot.Finish(engine, *render);
    if (errors.Count() > 0) {
        std::cerr << program << ": " << errors.Count() << " error line(s) were logged during the run\n";
        return 1;
    }
    if (sessionCode != 0) return sessionCode;
    return shotOk ? 0 : 1;
}

}  // namespace

int RunApp(int argc, char** argv, const App& app) {
    const std::string program =
        argc > 0 && argv[0] ? std::filesystem::path(argv[0]).filename().string() : std::string("app");
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    ParseResult parsed = ParseLaunchOptions(args, app.flags);
    if (parsed.error.empty() && app.checkOptions) parsed.error = app.checkOptions(parsed.options);
    if (!parsed.error.empty()) {
        std::cerr << program << ": " << parsed.error << "\nTry '" << program << " --help' for the options.\n";
        return 2;
    }
    if (parsed.options.help) {
        std::cout << UsageText(program, app.flags);
        return 0;
    }
    // The whole script is read before anything runs, so a bad line never leaves a half-played run.
    std::optional<ScriptParse> script;
    if (!parsed.options.scriptPath.empty()) {
        script = LoadScript(parsed.options.scriptPath);
        for (const std::string& error : script->errors) std::cerr << program << ": " << error << "\n";
        if (!script->errors.empty()) {
            std::cerr << program << ": the script was not run\n";
            return 2;
        }
    }
    try {
        return RunEngine(program, app, parsed.options, script);
    } catch (const std::exception& e) {
        std::cerr << program << ": stopped by an unexpected error: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace Stage
