/*
 * Builds a headless engine on a data folder and drives it from test code, frame by frame. The
 * input helpers fill in an InputEvent, queue it through Push() and call Step(), so the engine has
 * run a frame on the event by the time they return; the compound gestures are chains of those
 * helpers. Console output arrives through a callback into _lines, which the line queries search.
 * The callback holds this object's address, so the destructor takes it out again.
 */
#include "engine/testing/TestWorld.h"

#include <unistd.h>
#include <atomic>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/modules/DefaultModules.h"

namespace Stage {

namespace {
// The process id keeps test processes running side by side apart, and the counter does the same
// for worlds within one process. Process ids get reused, so a folder left by an earlier run is
// emptied first.
std::filesystem::path FreshTempDir() {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("lumbra-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
}  // namespace

TestWorld::TestWorld() : TestWorld(Options{}) {}

TestWorld::TestWorld(Options options) {
    _ownsDataDir = options.dataDir.empty();
    _dataDir = _ownsDataDir ? FreshTempDir() : options.dataDir;
    EngineOptions engine;
    engine.headless = true;
    engine.fixedDelta = options.fixedDelta;
    engine.assetsDir = options.assetsDir;
    engine.persistentDataDir = _dataDir;
    engine.languageTag = options.languageTag;
    engine.screenWidth = options.screenWidth;
    engine.screenHeight = options.screenHeight;
    _engine = std::make_unique<Engine>(engine);
    // After the engine: the console's capture belongs to the running engine.
    Console::SetCapture([this](ConsoleChannel channel, std::string_view line) {
        _lines.push_back({channel, std::string(line)});
    });
    InstallDefaultModules(*_engine);
    Input::Install(*_engine);
}

TestWorld::~TestWorld() {
    _engine.reset();
    Console::SetCapture({});
    if (_ownsDataDir) {
        // With an error code, a folder that cannot be deleted does not make the destructor throw.
        std::error_code ec;
        std::filesystem::remove_all(_dataDir, ec);
    }
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) _engine->RunFrame();
}

void TestWorld::StepSeconds(double seconds) {
    // The small slack absorbs rounding in the summed frame times. At 60 frames a second, one
    // second should take 60 frames; a sum that ends a hair below 1.0 would otherwise cost a 61st.
    // Zero or negative seconds run no frame.
    const double end = _engine->GameTime() + seconds - 1e-9;
    while (_engine->GameTime() < end) _engine->RunFrame();
}

void TestWorld::Push(InputEvent event) {
    _engine->Input().Push(std::move(event));
}

namespace {
InputEvent PointerEvent(InputEventKind kind, Vec2 screen, int button, int fingerId) {
    InputEvent e;
    e.kind = kind;
    e.position = screen;
    e.button = button;
    e.fingerId = fingerId;
    return e;
}
}  // namespace

void TestWorld::PointerDown(Vec2 screen, int button) {
    // The move comes first, in the same frame, so the pointer is already at the spot when the
    // press is handled. Finger -1 marks the mouse in these helpers.
    Push(PointerEvent(InputEventKind::PointerMove, screen, button, -1));
    Push(PointerEvent(InputEventKind::PointerDown, screen, button, -1));
    Step();
}

void TestWorld::PointerUp(Vec2 screen, int button) {
    Push(PointerEvent(InputEventKind::PointerUp, screen, button, -1));
    Step();
}

void TestWorld::PointerMove(Vec2 screen) {
    Push(PointerEvent(InputEventKind::PointerMove, screen, 0, -1));
    Step();
}

void TestWorld::Click(Vec2 screen, int button) {
    PointerDown(screen, button);
    PointerUp(screen, button);
}

void TestWorld::Drag(Vec2 from, Vec2 to, int steps, int button) {
    PointerDown(from, button);
    const int n = steps < 1 ? 1 : steps;
    for (int i = 1; i <= n; ++i) {
        // Counting from 1 to n makes the last move land on the target before the release. From x =
        // 0 to 100 in 5 steps, the moves go to 20, 40, 60, 80 and 100; with the press and the
        // release that is 7 frames.
        const float t = static_cast<float>(i) / static_cast<float>(n);
        PointerMove(from + (to - from) * t);
    }
    PointerUp(to, button);
}

void TestWorld::TouchDown(int fingerId, Vec2 screen) {
    Push(PointerEvent(InputEventKind::PointerDown, screen, 0, fingerId));
    Step();
}

void TestWorld::TouchMove(int fingerId, Vec2 screen) {
    Push(PointerEvent(InputEventKind::PointerMove, screen, 0, fingerId));
    Step();
}

void TestWorld::TouchUp(int fingerId, Vec2 screen) {
    Push(PointerEvent(InputEventKind::PointerUp, screen, 0, fingerId));
    Step();
}

void TestWorld::Tap(Vec2 screen, int fingerId) {
    TouchDown(fingerId, screen);
    TouchUp(fingerId, screen);
}

void TestWorld::Wheel(Vec2 screen, Vec2 amount) {
    InputEvent e = PointerEvent(InputEventKind::Wheel, screen, 0, -1);
    e.wheel = amount;
    Push(e);
    Step();
}

void TestWorld::KeyDown(Key key, const std::string& name) {
    KeyEvent(InputEventKind::KeyDown, key, name);
}

void TestWorld::KeyUp(Key key, const std::string& name) {
    KeyEvent(InputEventKind::KeyUp, key, name);
}

void TestWorld::KeyEvent(InputEventKind kind, Key key, const std::string& name) {
    InputEvent e;
    e.kind = kind;
    e.key = key;
    // The key's name travels in the same field that TypeText() uses for typed text; the event kind
    // tells them apart.
    e.text = name;
    Push(e);
    Step();
}

void TestWorld::PressKey(Key key, const std::string& name) {
    KeyDown(key, name);
    KeyUp(key, name);
}

void TestWorld::TypeText(const std::string& text) {
    InputEvent e;
    e.kind = InputEventKind::Text;
    e.text = text;
    Push(e);
    Step();
}

std::vector<std::string> TestWorld::LinesContaining(const std::string& text) const {
    std::vector<std::string> out;
    // Returns copies in the order logged, so the result outlives ClearLines().
    for (const auto& line : _lines)
        if (line.text.find(text) != std::string::npos) out.push_back(line.text);
    return out;
}

}  // namespace Stage
