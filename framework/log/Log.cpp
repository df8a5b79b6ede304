#include "framework/log/Log.h"

#include <map>
#include <mutex>

#include "engine/core/Console.h"

// The facade needs nothing of the engine but its console (OpenScreenLog lives beside the
// viewer), so the packet fuzzers can link it alone.

namespace TrellEngine {
namespace {

// Lines may come from the socket thread as well as the main one.
struct Sinks {
    std::mutex lock;
    std::map<std::uint64_t, Log::LineSink> sinks;
    std::uint64_t next = 1;
};
Sinks& LineSinks() {
    static Sinks sinks;
    return sinks;
}

}  // namespace

std::uint64_t Log::AddLineSink(LineSink sink) {
    Sinks& s = LineSinks();
    std::lock_guard<std::mutex> guard(s.lock);
    const std::uint64_t id = s.next++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveLineSink(std::uint64_t id) {
    Sinks& s = LineSinks();
    std::lock_guard<std::mutex> guard(s.lock);
    s.sinks.erase(id);
}

const char* Log::_GetLogModeColor(LEVEL level) {
    switch (level) {
        case LEVEL::debug:
            return "#FFFFFF";
        case LEVEL::info:
            return "#0BCD32";
        case LEVEL::warning:
            return "#DBDB00";
        case LEVEL::error:
            return "#D40909";
        case LEVEL::except:
            return "#0707D2";
        default:
            return "#878787";
    }
}

void Log::_SetDebugLog(const std::string& content, LEVEL level) {
    if (!IsOpen) return;
    std::string line = "<color=";
    line += _GetLogModeColor(level);
    line += ">";
    line += content;
    line += "</color>";
    switch (level) {
        case LEVEL::warning:
            Stage::Console::Warning(line);
            break;
        case LEVEL::error:
            Stage::Console::Error(line);
            break;
        default:
            Stage::Console::Normal(line);
            break;
    }
    Sinks& s = LineSinks();
    std::lock_guard<std::mutex> guard(s.lock);
    for (const auto& [id, sink] : s.sinks) sink(level, line);
}

}  // namespace TrellEngine
