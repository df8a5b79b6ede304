#pragma once
// The command line of lumbra.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace Lumbra {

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
    /// --autoplay[=N]: the bot plays, N games or on until the run ends.
    bool autoplay = false;
    std::optional<int> autoplayGames;
    /// --promo-url URL / --promo-game-id ID: the house-ad host and this app's id on it, instead
    /// of the build's settings (an empty URL turns the house ads off).
    std::optional<std::string> promoUrl;
    std::optional<std::string> promoGameId;
    /// --fps N: the frame rate the loop is held to instead of the game's.
    std::optional<int> fps;
    /// --frame-log FILE: one line a frame (frame, main-thread ms, resident KiB, present ms, ...).
    std::string frameLogPath;
    /// --shown-frames DIR: each frame a window shows, as DIR/<frame>.rgba (design-size RGBA8).
    std::string shownFramesDir;
};

struct ParseResult {
    LaunchOptions options;
    /// Empty when the command line was good.
    std::string error;
};

ParseResult ParseLaunchOptions(const std::vector<std::string>& args);
std::string UsageText();
/// The engine settings the options ask for.
Stage::EngineOptions EngineOptionsFrom(const LaunchOptions& launch);

}  // namespace Lumbra
