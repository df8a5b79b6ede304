#pragma once
// The one logging facade: six levels with switches, prefixes and colour mark-up, sent to the
// engine's console on its normal, warning or error channel. No file, no history; the on-screen
// viewer keeps its own copy of the lines it was shown.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace TrellEngine {

/// Text form of anything a caller logs: strings as they are, null pointers as "", objects with a
/// ToString() through it, anything streamable through its stream operator.
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        if constexpr (std::is_pointer_v<T>) {
            if (value == nullptr) return {};
        }
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
        return {};
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_pointer_v<T>) {
        if (value == nullptr) return {};
        return ToText(*value);
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

class Log {
public:
    enum class LEVEL : int {
        normal = 0,
        debug = 1,
        info = 2,
        warning = 3,
        error = 4,
        except = 5,
        critical = 6
    };

    // Atomic: the socket client logs from its completion thread as well.
    static inline std::atomic<bool> IsOpen = true;
    static inline std::atomic<bool> IsDebug = true;
    static inline std::atomic<bool> IsInfo = true;
    static inline std::atomic<bool> IsWarning = true;
    static inline std::atomic<bool> IsError = true;
    static inline std::atomic<bool> IsExcept = true;
    static inline std::atomic<bool> IsCritical = true;

    template <class T>
    static void Debug(const T& content) {
        if (IsDebug) _SetDebugLog("[Debug] " + ToText(content), LEVEL::debug);
    }
    template <class T>
    static void Info(const T& content) {
        if (IsInfo) _SetDebugLog("[Info] " + ToText(content), LEVEL::info);
    }
    template <class T>
    static void Warning(const T& content) {
        if (IsWarning) _SetDebugLog("[Warning] " + ToText(content), LEVEL::warning);
    }
    template <class T>
    static void Error(const T& content) {
        if (IsError) _SetDebugLog("[Error] " + ToText(content), LEVEL::error);
    }
    template <class T>
    static void Except(const T& content) {
        if (IsExcept) _SetDebugLog("[Except] " + ToText(content), LEVEL::except);
    }
    template <class T>
    static void Critical(const T& content) {
        if (IsCritical) _SetDebugLog("[Critical] " + ToText(content), LEVEL::critical);
    }

    static void Open() { IsOpen = true; }
    static void Close() { IsOpen = false; }

    /// Creates the on-screen log viewer (the built-in template "Log/ScreenLog") under the
    /// CommonSingleton object. It shows the lines logged from then on.
    static void OpenScreenLog();

    /// Receives every line that reaches the console, mark-up included, on the thread that logged
    /// it. It must not log itself. Returns an id for RemoveLineSink.
    using LineSink = std::function<void(LEVEL level, const std::string& line)>;
    static std::uint64_t AddLineSink(LineSink sink);
    static void RemoveLineSink(std::uint64_t id);

    /// The colour of a level's mark-up.
    static const char* _GetLogModeColor(LEVEL level);

private:
    static void _SetDebugLog(const std::string& content, LEVEL level);
};

}  // namespace TrellEngine
