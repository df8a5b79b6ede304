#pragma once
// The wall clock for local date and time. Tests replace it to set the clock back or forward.

#include <chrono>
#include <memory>

namespace Stage {

struct LocalDateTime {
    int year = 1970, month = 1, day = 1;  // month 1-12, day 1-31
    int hour = 0, minute = 0, second = 0;
    int dayOfYear = 1;  // 1-366
};

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    virtual ~Clock() = default;
    virtual TimePoint Now() const = 0;

    /// The local calendar date and time of a moment, in the machine's time zone.
    static LocalDateTime ToLocal(TimePoint t);
};

class SystemClock final : public Clock {
public:
    TimePoint Now() const override { return std::chrono::system_clock::now(); }
};

/// A clock that stands still until told otherwise.
class ManualClock final : public Clock {
public:
    explicit ManualClock(TimePoint start = TimePoint{}) : _now(start) {}
    TimePoint Now() const override { return _now; }
    void Set(TimePoint t) { _now = t; }
    void Advance(std::chrono::milliseconds d) { _now += d; }

private:
    TimePoint _now;
};

}  // namespace Stage
