#pragma once
// Routines: C++20 coroutines started on a component. A routine body is any function returning
// Routine; inside it, co_await one of the waits below:
//
//   co_await NextFrame{};            // the routine step of the next frame
//   co_await EndOfFrame{};           // after rendering, in this frame
//   co_await WaitSeconds{1.5};       // game time
//   co_await WaitUntil{[&] { return ready; }};
//   co_await operation;              // a std::shared_ptr<AsyncOperation>
//   co_await OtherRoutine(...);      // runs it to its end first
//
// A routine ends with its component (destroyed or deactivated). It must not capture references
// to locals of its caller: it outlives the call that started it.

#include <exception>
#include <functional>
#include <memory>
#include <variant>

#include "engine/routine/AsyncOperation.h"
#include "engine/routine/Coroutine.h"

namespace Stage {

struct NextFrame {};
struct EndOfFrame {};
struct WaitSeconds {
    double seconds;
};
struct WaitUntil {
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type;
    using Handle = CoroutineHandle<promise_type>;

    /// What a suspended routine waits for.
    struct Wait {
        enum class Kind {
            None,
            NextFrame,
            EndOfFrame,
            Seconds,
            Condition,
            Operation,
            Child
        } kind = Kind::None;
        double seconds = 0;  // Seconds: as asked; the scheduler turns it into `until`
        double until = 0;
        long long frame = 0;  // the frame the routine suspended in
        std::function<bool()> condition;
        std::shared_ptr<AsyncOperation> operation;
        Handle child;  // Child: started by the scheduler, the parent resumes when it is done
    };

    struct promise_type {
        Wait wait;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        SuspendAlways initial_suspend() noexcept { return {}; }
        SuspendAlways final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        SuspendAlways await_transform(NextFrame);
        SuspendAlways await_transform(EndOfFrame);
        SuspendAlways await_transform(WaitSeconds w);
        SuspendAlways await_transform(WaitUntil w);
        SuspendAlways await_transform(std::shared_ptr<AsyncOperation> op);
        SuspendAlways await_transform(Routine child);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    /// Gives up ownership of the coroutine frame (to the scheduler).
    Handle Release() {
        Handle h = _handle;
        _handle = {};
        return h;
    }

private:
    explicit Routine(Handle h) : _handle(h) {}
    Handle _handle;
};

}  // namespace Stage
