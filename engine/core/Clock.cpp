/*
 * Breaks a moment into local calendar fields.
 */
#include "engine/core/Clock.h"

#include <ctime>

namespace Stage {

LocalDateTime Clock::ToLocal(TimePoint t) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&seconds, &tm);
    // tm counts years from 1900, and months and days of the year from 0: 124, 0, 0 become 2024, 1,
    // 1.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_yday + 1};
}

}  // namespace Stage
