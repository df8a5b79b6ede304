#pragma once
// TestWorld: a headless engine for tests. It steps frames at a fixed delta, captures every console
// line, cleans up its data folder and injects input.
//
// Input injection: positions are screen pixels of the design size with the origin at the lower
// left and y up, the same points cameras give (Camera::WorldToScreenPoint), the Input facade
// reports and the UI's event data carry. Each call queues its events and runs one frame, so the
// result can be checked right after it; Click, Tap, Drag and PressKey run one frame per step.
// Push() queues a raw event without running a frame.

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

    // --- input -------------------------------------------------------------------------
    /// Queues a raw event for the next frame.
    void Push(InputEvent event);
    /// The mouse (button 0 left, 1 right, 2 middle).
    void PointerDown(Vec2 screen, int button = 0);
    void PointerUp(Vec2 screen, int button = 0);
    void PointerMove(Vec2 screen);
    /// Down, then up in the next frame, at the same place.
    void Click(Vec2 screen, int button = 0);
    void Click(float x, float y) { Click(Vec2{x, y}); }
    /// Down at `from`, `steps` moves in equal parts (one frame each), up at `to`.
    void Drag(Vec2 from, Vec2 to, int steps = 5, int button = 0);
    /// Fingers.
    void TouchDown(int fingerId, Vec2 screen);
    void TouchMove(int fingerId, Vec2 screen);
    void TouchUp(int fingerId, Vec2 screen);
    void Tap(Vec2 screen, int fingerId = 0);
    void Wheel(Vec2 screen, Vec2 amount);
    /// Keys; `name` is the key's name for Key::Other.
    void KeyDown(Key key, const std::string& name = {});
    void KeyUp(Key key, const std::string& name = {});
    void PressKey(Key key, const std::string& name = {});
    /// Committed text, as a keyboard or an input method delivers it.
    void TypeText(const std::string& text);

    const std::vector<LogLine>& Lines() const { return _lines; }
    /// Lines containing `text`.
    std::vector<std::string> LinesContaining(const std::string& text) const;
    bool HasLine(const std::string& text) const { return !LinesContaining(text).empty(); }
    void ClearLines() { _lines.clear(); }
    const std::filesystem::path& DataDir() const { return _dataDir; }

private:
    void KeyEvent(InputEventKind kind, Key key, const std::string& name);

    std::vector<LogLine> _lines;
    std::filesystem::path _dataDir;
    bool _ownsDataDir = false;
    std::unique_ptr<Engine> _engine;
};

}  // namespace Stage
