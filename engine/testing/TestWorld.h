#pragma once
// TestWorld: a headless engine for tests. It steps frames at a fixed delta, captures every console
// line and cleans up its data folder.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"

namespace Stage {

struct LogLine {
    ConsoleChannel channel;
    std::string text;
};

class TestWorld {
public:
    struct Options {
        double fixedDelta = 1.0 / 60.0;
        std::filesystem::path assetsDir = LUMBRA_ASSET_DIR;
        /// Empty: a fresh temporary folder, removed with the world.
        std::filesystem::path dataDir;
        std::string languageTag = "en";
        int screenWidth = 720, screenHeight = 1280;
    };

    TestWorld();
    explicit TestWorld(Options options);
    ~TestWorld();

    Engine& GetEngine() { return *_engine; }
    /// Runs `frames` whole frames.
    void Step(int frames = 1);
    /// Runs frames until `seconds` of game time have passed.
    void StepSeconds(double seconds);

    const std::vector<LogLine>& Lines() const { return _lines; }
    /// Lines containing `text`.
    std::vector<std::string> LinesContaining(const std::string& text) const;
    bool HasLine(const std::string& text) const { return !LinesContaining(text).empty(); }
    void ClearLines() { _lines.clear(); }
    const std::filesystem::path& DataDir() const { return _dataDir; }

private:
    std::vector<LogLine> _lines;
    std::filesystem::path _dataDir;
    bool _ownsDataDir = false;
    std::unique_ptr<Engine> _engine;
};

}  // namespace Stage
