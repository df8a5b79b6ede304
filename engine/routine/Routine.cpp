/*
 * Each co_await in a routine body goes through an await_transform overload, which replaces the
 * promise's wait record and then suspends. The scheduler works from that record. A Routine object
 * owns its coroutine frame and destroys it unless Release() has given it away.
 */
#include "engine/routine/Routine.h"

namespace Stage {

using Kind = Routine::Wait::Kind;

SuspendAlways Routine::promise_type::await_transform(NextFrame) {
    wait = {};
    wait.kind = Kind::NextFrame;
    return {};
}

SuspendAlways Routine::promise_type::await_transform(EndOfFrame) {
    wait = {};
    wait.kind = Kind::EndOfFrame;
    return {};
}

SuspendAlways Routine::promise_type::await_transform(WaitSeconds w) {
    wait = {};
    wait.kind = Kind::Seconds;
    wait.seconds = w.seconds;
    return {};
}

SuspendAlways Routine::promise_type::await_transform(WaitUntil w) {
    wait = {};
    wait.kind = Kind::Condition;
    wait.condition = std::move(w.condition);
    return {};
}

SuspendAlways Routine::promise_type::await_transform(std::shared_ptr<AsyncOperation> op) {
    wait = {};
    // A null operation leaves nothing to wait for, so it becomes a one-frame wait.
    wait.kind = op ? Kind::Operation : Kind::NextFrame;
    wait.operation = std::move(op);
    return {};
}

SuspendAlways Routine::promise_type::await_transform(Routine child) {
    wait = {};
    wait.kind = Kind::Child;
    // Without Release() the parameter's destructor would destroy the child's frame.
    wait.child = child.Release();
    if (!wait.child) wait.kind = Kind::NextFrame;
    return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = other._handle;
        other._handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

}  // namespace Stage
