#pragma once
// LogBudget: how many lines of one kind may go to the log per second, so that a peer flooding
// packets cannot flood the log. Take(perSecond) answers for each line; the first line refused in a second
// is told apart (Answer::First) so the caller can say once that lines are left out. Not
// thread-safe: one thread (or one lock) per budget.

#include <chrono>
#include <cstdint>

namespace TrellEngine::Net {

class LogBudget {
public:
    enum class Answer { Log, First, Skip };

    Answer Take(std::int32_t perSecond) {
        const auto now = std::chrono::steady_clock::now();
        if (now - _windowStart >= std::chrono::seconds(1)) {
            _windowStart = now;
            _used = 0;
        }
        if (_used < perSecond) {
            ++_used;
            return Answer::Log;
        }
        return _used++ == perSecond ? Answer::First : Answer::Skip;
    }

private:
    std::int64_t _used = 0;
    std::chrono::steady_clock::time_point _windowStart{};
};

}  // namespace TrellEngine::Net
