#pragma once
// WaitForThreadedTask: runs a task on a new worker thread and lets a routine wait for it:
//
//   WaitForThreadedTask crunch([data] { data->Crunch(); }, ThreadPriority::Normal);
//   co_await crunch;  // a named local: g++ 12 mishandles lambda temporaries inside co_await
//
// The routine resumes in the first frame after the task returned. The running flag is shared
// between the waiter and the worker, so the waiter may be destroyed (or its routine ended) while
// the worker still runs: the worker then finishes on its own and touches nothing of the waiter.
// What the task itself captures must stay valid until it returns; capture shared data by
// shared_ptr. An exception thrown by the task ends it: it is kept for Error() and logged. When no
// thread can be started, the wait ends at once with that error kept and logged.

#include <atomic>
#include <exception>
#include <functional>
#include <memory>

#include "engine/routine/Routine.h"

namespace VeltEngine {

/// The scheduling class asked for a worker. Kept for the caller; the worker runs at the
/// process's normal priority (a desktop user cannot raise it, and lowering it buys nothing here).
enum class ThreadPriority { Low, BelowNormal, Normal, High };

class WaitForThreadedTask {
public:
    /// Starts the worker at once. A null task finishes at once.
    explicit WaitForThreadedTask(std::function<void()> task,
                                 ThreadPriority priority = ThreadPriority::Normal);

    /// True while the task runs (read by the waiting routine each frame).
    bool keepWaiting() const { return _state->isRunning.load(std::memory_order_acquire); }
    ThreadPriority Priority() const { return _priority; }
    /// What the task threw, once it ended; null when it returned normally or still runs.
    std::exception_ptr Error() const { return keepWaiting() ? nullptr : _state->error; }

    /// The routine wait; it shares the flag, so it outlives this object safely.
    operator Stage::WaitUntil() const;

private:
    struct State {
        std::atomic<bool> isRunning{true};
        std::exception_ptr error;  // written before isRunning goes false
    };
    /// The worker's body: runs the task, keeps what it threw, then clears the flag.
    static void Work(std::shared_ptr<State> state, std::function<void()> task);
    std::shared_ptr<State> _state;
    ThreadPriority _priority;
};

}  // namespace VeltEngine
