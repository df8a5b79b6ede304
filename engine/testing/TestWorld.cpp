#include "engine/testing/TestWorld.h"

#include <unistd.h>
#include <atomic>
#include <cmath>

namespace Stage {

namespace {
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
    Console::SetCapture([this](ConsoleChannel channel, std::string_view line) {
        _lines.push_back({channel, std::string(line)});
    });
    EngineOptions engine;
    engine.headless = true;
    engine.fixedDelta = options.fixedDelta;
    engine.assetsDir = options.assetsDir;
    engine.persistentDataDir = _dataDir;
    engine.languageTag = options.languageTag;
    engine.screenWidth = options.screenWidth;
    engine.screenHeight = options.screenHeight;
    _engine = std::make_unique<Engine>(engine);
}

TestWorld::~TestWorld() {
    _engine.reset();
    Console::SetCapture({});
    if (_ownsDataDir) {
        std::error_code ec;
        std::filesystem::remove_all(_dataDir, ec);
    }
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) _engine->RunFrame();
}

void TestWorld::StepSeconds(double seconds) {
    const double end = _engine->GameTime() + seconds - 1e-9;
    while (_engine->GameTime() < end) _engine->RunFrame();
}

std::vector<std::string> TestWorld::LinesContaining(const std::string& text) const {
    std::vector<std::string> out;
    for (const auto& line : _lines)
        if (line.text.find(text) != std::string::npos) out.push_back(line.text);
    return out;
}

}  // namespace Stage
