/*
 * Lets event tests compare calls and console output as plain strings. LogCapture installs a
 * console callback that stores each line it receives, and the LogLine family builds the exact
 * marked-up string to compare such a line with. Recorder turns each call into a short string in a
 * list the test owns, so several receivers can share one list and the order between them can be
 * checked.
 */
#pragma once
// Shared pieces of the event bus tests: a log capture and a receiver that records its calls.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Console.h"
#include "framework/events/Event.h"
#include "framework/log/Log.h"

namespace EventTesting {

/// Records every console line while it lives.
class LogCapture {
public:
    LogCapture() {
        Stage::Console::SetCapture(
            [this](Stage::ConsoleChannel, std::string_view line) { _lines.emplace_back(line); });
    }
    // Replaces the callback with an empty one, because the installed one writes into _lines
    // through this. A capture set earlier is not put back, so captures do not nest.
    ~LogCapture() { Stage::Console::SetCapture({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return _lines; }
    void Clear() { _lines.clear(); }

private:
    std::vector<std::string> _lines;
};

/// The console line of a log call at this level.
inline std::string LogLine(TrellEngine::Log::LEVEL level, std::string_view tag, std::string_view text) {
    return std::string("<color=") + TrellEngine::Log::_GetLogModeColor(level) + ">[" + std::string(tag) +
           "] " + std::string(text) + "</color>";
}
inline std::string WarningLine(std::string_view text) {
    return LogLine(TrellEngine::Log::LEVEL::warning, "Warning", text);
}
inline std::string ErrorLine(std::string_view text) {
    return LogLine(TrellEngine::Log::LEVEL::error, "Error", text);
}
inline std::string CriticalLine(std::string_view text) {
    return LogLine(TrellEngine::Log::LEVEL::critical, "Critical", text);
}

/// A listener object whose methods append "name(args)" to a shared call list.
struct Recorder {
    std::string name;
    // Not owned; the list must outlive every call made on the recorder.
    std::vector<std::string>* calls;

    void None() { calls->push_back(name + "()"); }
    void Int(int v) { calls->push_back(name + "(" + std::to_string(v) + ")"); }
    void Long(long v) { calls->push_back(name + "(" + std::to_string(v) + "L)"); }
    void Text(std::string v) { calls->push_back(name + "(" + v + ")"); }
    void Three(int a, std::string b, double c) {
        calls->push_back(name + "(" + std::to_string(a) + "," + b + "," + std::to_string(c) + ")");
    }
    // The three numbers are summed, so Four(1, 2, 3, "x") on "r" records "r(6,x)".
    void Four(int a, int b, int c, std::string d) {
        calls->push_back(name + "(" + std::to_string(a + b + c) + "," + d + ")");
    }
    void Pair(int a, bool b) {
        calls->push_back(name + "(" + std::to_string(a) + "," + (b ? "T" : "F") + ")");
    }
    // Square brackets and the argument count tell this form apart from Int.
    void Array(TrellEngine::EventArgs& args) {
        calls->push_back(name + "[" + std::to_string(args.size()) + "]");
    }

    Stage::Delegate<> OnNone() { return {this, &Recorder::None}; }
    Stage::Delegate<int> OnInt() { return {this, &Recorder::Int}; }
    Stage::Delegate<TrellEngine::EventArgs&> OnArray() { return {this, &Recorder::Array}; }
};

}  // namespace EventTesting
