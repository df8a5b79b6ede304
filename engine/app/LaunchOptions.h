#pragma once
// The standard command line every app built on the engine reads (Stage::RunApp parses it), and
// the flags an app adds of its own.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace Stage {

struct LaunchOptions {
    bool headless = false;
    bool help = false;
    std::optional<std::int64_t> frames;
    std::optional<double> fixedDelta;
    std::optional<std::uint64_t> seed;
    std::string languageTag;
    std::string dataDir;
    /// --assets DIR: the asset folder; empty to look beside the program.
    std::string assetsDir;
    int screenWidth = 720;
    int screenHeight = 1280;
    /// --screenshot FILE[@FRAME]: empty for none; without a frame, the last frame before quitting.
    std::string screenshotPath;
    std::optional<std::int64_t> screenshotFrame;
    /// --script FILE: timed input; empty for none.
    std::string scriptPath;
    /// --fps N: the frame rate the loop is held to instead of the game's.
    std::optional<int> fps;
    /// --frame-log FILE: one line a frame (frame, main-thread ms, resident KiB, present ms, ...).
    std::string frameLogPath;
    /// --shown-frames DIR: each frame a window shows, as DIR/<frame>.rgba (design-size RGBA8).
    std::string shownFramesDir;
};

/// Whether a flag takes a value: none, one (as "--flag V" or "--flag=V"), or one only after '='.
enum class FlagValue { None, Required, Optional };

/// A flag of the app's own beside the standard ones.
struct AppFlag {
    std::string name;  // "--autoplay"
    FlagValue value = FlagValue::None;
    /// Its lines in the usage text, each starting with two spaces and ending with a newline.
    std::string usage;
    /// Takes the value ("" when none was given); returns the message for a bad one, else "".
    std::function<std::string(const std::string&)> set;
};

struct ParseResult {
    LaunchOptions options;
    /// Empty when the command line was good.
    std::string error;
};

/// Reads the standard flags and `appFlags`; an app flag of a standard flag's name is ignored.
ParseResult ParseLaunchOptions(const std::vector<std::string>& args,
                               const std::vector<AppFlag>& appFlags = {});
/// "Usage: PROGRAM [options]" and every flag, the app's own before --help.
std::string UsageText(const std::string& program = "lumbra", const std::vector<AppFlag>& appFlags = {});
/// The engine settings the options ask for.
EngineOptions EngineOptionsFrom(const LaunchOptions& launch);

}  // namespace Stage
