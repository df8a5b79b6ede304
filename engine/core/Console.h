#pragma once
// The engine's log console: three channels (normal to stdout, warning and error to stderr) and a
// capture hook so tests can read what was logged. Safe to call from any thread.

#include <functional>
#include <string>
#include <string_view>

namespace Stage {

enum class ConsoleChannel { Normal, Warning, Error };

class Console {
public:
    /// Receives every line after it was printed (or instead, when echo is off).
    using Capture = std::function<void(ConsoleChannel, std::string_view)>;

    static void Normal(std::string_view line) { Write(ConsoleChannel::Normal, line); }
    static void Warning(std::string_view line) { Write(ConsoleChannel::Warning, line); }
    static void Error(std::string_view line) { Write(ConsoleChannel::Error, line); }
    static void Write(ConsoleChannel channel, std::string_view line);

    /// Installs a capture hook (empty to remove it). The hook runs under the console's lock:
    /// it must not log itself.
    static void SetCapture(Capture capture);
    /// Whether lines are also printed to stdout / stderr (on by default).
    static void SetEcho(bool echo);
};

}  // namespace Stage
