/*
 * Takes a sample from its command line to an exit code. RunSample parses the options, answers bad
 * input or a help request before any engine exists, then installs the error counter and calls
 * RunEngine. RunEngine creates the engine and renderer, lets the builder fill the scene, arms the
 * screenshot, runs the frames and combines the error count with the screenshot's result. Two
 * file-wide atomics carry state out of the signal handler and the console capture. SpawnTemplate
 * is for use by builders, since it loads through the current engine.
 */
#include "app/samples/SampleMain.h"

#include <atomic>
#include <csignal>
#include <cstdint>
#include <exception>
#include <iostream>
#include <optional>
#include <vector>

#include "app/LaunchOptions.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ResourceStore.h"
#include "engine/assets/Template.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "engine/modules/DefaultModules.h"
#include "engine/render/RenderSystem.h"

namespace Lumbra::Samples {
namespace {

std::atomic<bool> g_stopSignal{false};
std::atomic<int> g_errorLines{0};

// Only the flag is set here, because few calls are allowed inside a signal handler; RunEngine's
// Input system polls it and calls Quit.
void OnStopSignal(int) {
    g_stopSignal = true;
}

std::string Usage(const char* title) {
    return std::string(title) +
           ": a sample.\n"
           "  --headless            no window and no sound device (runs " +
           std::to_string(kDefaultHeadlessFrames) +
           " frames unless --frames is given)\n"
           "  --frames N            quit after N frames\n"
           "  --fixed-dt S          game time advances S seconds per frame\n"
           "  --screenshot FILE[@F] save frame F (default: the last frame) as a PNG\n"
           "  --screen WxH          screen size in pixels (default 720x1280)\n"
           "  --lang TAG, --data-dir DIR, --seed N, --help\n"
           "Exits with 1 when any error was logged during the run.\n";
}

/// Counts error lines for the exit code; the previous capture (none in a sample) is not chained.
class ErrorCounter {
public:
    // Zeroes the global count first, so lines from before this object do not reach the exit code.
    // The lambda writes to that global, so two counters alive at once would share one count.
    ErrorCounter() {
        g_errorLines = 0;
        Stage::Console::SetCapture([](Stage::ConsoleChannel channel, std::string_view) {
            if (channel == Stage::ConsoleChannel::Error) ++g_errorLines;
        });
    }
    ~ErrorCounter() { Stage::Console::SetCapture({}); }
    ErrorCounter(const ErrorCounter&) = delete;
    ErrorCounter& operator=(const ErrorCounter&) = delete;
    int Count() const { return g_errorLines; }
};

/// The --screenshot request: at its frame (added after the render pass, so it sees that frame
/// drawn) or, without one, after the last frame.
class Screenshot {
public:
    Screenshot(const char* title, const LaunchOptions& launch)
        : _title(title), _path(launch.screenshotPath), _frame(launch.screenshotFrame) {}

    void Arm(Stage::Engine& engine, Stage::RenderSystem& render) {
        if (_path.empty() || !_frame) return;
        engine.AddSystem(Stage::FramePhase::Render, [this, &engine, &render] {
            // FrameCount must equal the requested frame exactly, and _done keeps the save to one
            // attempt. A failed save quits the run early, as the exit code can then only be 1.
            if (_done || engine.FrameCount() != *_frame) return;
            if (!Take(render)) engine.Quit();
        });
    }

    /// After the run: false when a screenshot was asked for and not saved.
    bool Finish(Stage::Engine& engine, Stage::RenderSystem& render) {
        if (_path.empty()) return true;
        if (!_frame && !_done) Take(render);
        // Take sets _done even on failure, so this branch means a requested frame was never
        // reached, and _frame holds a value. Asking for frame 90 in a 60-frame run ends here.
        if (!_done) {
            std::cerr << _title << ": no screenshot: the run ended at frame " << engine.FrameCount()
                      << ", before frame " << *_frame << "\n";
            return false;
        }
        return !_failed;
    }

private:
    bool Take(Stage::RenderSystem& render) {
        _done = true;
        std::string error;
        if (render.SaveScreenshot(_path, error)) {
            std::cout << _title << ": screenshot saved to " << _path << "\n";
            return true;
        }
        _failed = true;
        std::cerr << _title << ": " << error << "\n";
        return false;
    }

    const char* _title;
    std::string _path;
    std::optional<std::int64_t> _frame;
    bool _done = false;
    bool _failed = false;
};

int RunEngine(const char* title, const LaunchOptions& launch, const SampleBuilder& build,
              const ErrorCounter& errors) {
    Stage::Engine engine(EngineOptionsFrom(launch));
    Stage::InstallDefaultModules(engine);

    Stage::RenderSystem* render = nullptr;
    try {
        // Fetched before the builder runs, so that a renderer that cannot start is reported with
        // the --headless hint and not as a scene error.
        render = &engine.Module<Stage::RenderSystem>();
    } catch (const Stage::Error& e) {
        std::cerr << title << ": " << e.what()
                  << (launch.headless ? "\n" : " (use --headless to run without a window)\n");
        return 1;
    }

    // Ctrl-C and SIGTERM end the run like closing the window.
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    engine.AddSystem(Stage::FramePhase::Input, [&engine] {
        if (g_stopSignal) engine.Quit();
    });

    try {
        build(engine);
    } catch (const Stage::Error& e) {
        std::cerr << title << ": the sample's scene could not be built: " << e.what() << "\n";
        return 1;
    }

    Screenshot screenshot(title, launch);
    screenshot.Arm(engine, *render);
    std::optional<std::int64_t> frames = launch.frames;
    // A windowed run without --frames passes an empty optional, meaning no frame limit; a headless
    // one gets 60 frames.
    if (!frames && launch.headless) frames = kDefaultHeadlessFrames;
    engine.Run(frames);
    const bool shotOk = screenshot.Finish(engine, *render);

    if (errors.Count() > 0) {
        std::cerr << title << ": " << errors.Count() << " error line(s) were logged during the run\n";
        return 1;
    }
    return shotOk ? 0 : 1;
}

}  // namespace

int RunSample(int argc, char** argv, const char* title, const SampleBuilder& build) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ParseResult parsed = ParseLaunchOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << title << ": " << parsed.error << "\nTry '" << title << " --help' for the options.\n";
        return 2;
    }
    if (parsed.options.help) {
        std::cout << Usage(title);
        return 0;
    }
    if (parsed.options.seed) Stage::Random::Seed(*parsed.options.seed);

    // Declared outside the try and before the engine is made, so errors logged during start-up and
    // building count too.
    ErrorCounter errors;
    try {
        return RunEngine(title, parsed.options, build, errors);
    } catch (const std::exception& e) {
        std::cerr << title << ": stopped by an unexpected error: " << e.what() << "\n";
        return 1;
    }
}

Stage::SceneObject* SpawnTemplate(const std::string& resourcePath, Stage::SceneObject* parent) {
    const auto source = Stage::Engine::Current().Resources().Load<Stage::Template>(resourcePath);
    // A missing template stops the builder here, before the null pointer would be dereferenced
    // below.
    if (!source) throw Stage::InvalidOperationError("no template at " + resourcePath);
    return Stage::Instantiate(*source, parent);
}

}  // namespace Lumbra::Samples
