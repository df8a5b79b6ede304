#include "framework/log/Log.h"

#include "engine/core/Console.h"

namespace TrellEngine {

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
}

}  // namespace TrellEngine
