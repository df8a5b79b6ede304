#pragma once
// RunApp: the whole of an app's main(). It reads the standard command line (LaunchOptions.h) and
// the app's own flags, prints the usage text for --help, reads a --script before anything runs,
// finds the asset folder, starts the engine under the app's identity with the standard modules,
// the renderer and polled input, lets the app set itself up, runs the frame loop and saves the
// screenshot asked for.
//
//     int main(int argc, char** argv) {
//         Stage::App app;
//         app.identity = {"MyStudio", "TapCounter", "Tap Counter"};
//         app.setup = [](Stage::Engine& engine, const Stage::LaunchOptions&) {
//             engine.LoadScene("start");
//             return std::unique_ptr<Stage::AppSession>();
//         };
//         return Stage::RunApp(argc, argv, app);
//     }
//
// Messages start with the program's file name. Exit codes: 0 after a normal quit (the window
// closed, --frames ran out, a script's quit, the app's own quit); 2 for a bad command line, an
// unreadable script, no asset folder or a frame log that cannot be written; 1 when the engine
// could not start (no display for a window), the app's set-up failed, the screenshot failed, the
// app's session says so, or (with `failOnLoggedError`) an error line reached the console.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/LaunchOptions.h"
#include "engine/core/Engine.h"

namespace Stage {

/// What an app keeps alive while its frames run (its bots, watches, keys): made by its set-up and
/// destroyed after the last frame, before the engine.
class AppSession {
public:
    virtual ~AppSession() = default;
    /// Asked after the last frame: the exit code for a run that went as far as that (0: all well).
    virtual int ExitCode() { return 0; }
};

struct App {
    AppIdentity identity;
    /// The folder under PREFIX/share holding its installed assets (PREFIX/share/NAME/assets, next
    /// to PREFIX/bin); empty: the application's name.
    std::string installName;
    /// Where its assets lie in its source tree, for runs from the build tree (empty: none). Never
    /// a path compiled into the engine: each app names its own.
    std::filesystem::path sourceAssets;
    /// Flags of its own beside the standard ones, listed in --help before --help.
    std::vector<AppFlag> flags;
    /// Checks the options as a whole once all are read; returns the message for a bad mix.
    std::function<std::string(const LaunchOptions&)> checkOptions;
    /// The element a bare script "tap" presses (the screen's centre when none is active).
    std::string playArea;
    /// Frames a headless run makes when --frames is not given; unset: on until the app quits.
    std::optional<std::int64_t> headlessFrames;
    /// Ends with 1 when any error line was logged during the run (for samples checked in CI).
    bool failOnLoggedError = false;
    /// Builds the app in the running engine (registers its components, loads its first scene).
    /// It may throw Stage::Error, which ends the run with 1; it may return no session.
    std::function<std::unique_ptr<AppSession>(Engine&, const LaunchOptions&)> setup;
};

/// Runs `app` from main(); returns the process's exit code.
int RunApp(int argc, char** argv, const App& app);

}  // namespace Stage
