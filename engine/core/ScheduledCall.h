#pragma once
// A handle to a scheduled call, bound to the scheduler that made it: it names the call by id through
// a weak link to that scheduler, so a handle kept past its engine, or handed to another engine,
// cancels and reports nothing there. Cancelling a finished call does nothing.

#include <cstdint>
#include <memory>

namespace Stage {

class Scheduler;

class ScheduledCall {
public:
    ScheduledCall() = default;
    ScheduledCall(std::weak_ptr<Scheduler> scheduler, std::uint64_t id)
        : _scheduler(std::move(scheduler)), _id(id) {}
    void Cancel() const;
    bool IsPending() const;
    std::uint64_t Id() const { return _id; }

private:
    std::weak_ptr<Scheduler> _scheduler;
    std::uint64_t _id = 0;
};

}  // namespace Stage
