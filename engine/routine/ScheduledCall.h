#pragma once
// A handle to a scheduled call; cancelling an already finished call does nothing.

#include <cstdint>

namespace Stage {

class ScheduledCall {
public:
    ScheduledCall() = default;
    explicit ScheduledCall(std::uint64_t id) : _id(id) {}
    void Cancel() const;
    bool IsPending() const;
    std::uint64_t Id() const { return _id; }

private:
    std::uint64_t _id = 0;
};

}  // namespace Stage
