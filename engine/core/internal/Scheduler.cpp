/*
 * Runs coroutine stacks and timed calls against the game time and frame number passed into its
 * step methods. A routine runs inside Start until its first wait; StepRoutines or StepEndOfFrame
 * then tests the innermost wait and hands the stack to Resume. Timed calls sit in a separate list
 * that StepCalls walks. Routines and calls can re-enter the scheduler while they run, so
 * cancelling marks entries, and entries leave both lists only after a step's loop.
 */
#include "engine/core/internal/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"

namespace Stage {
namespace {

using Kind = Routine::Wait::Kind;
// Game time is a sum of float-ish frame deltas: a call due "in one second" must not slip a frame.
constexpr double kTimeSlack = 1e-6;

// Destroys from the innermost routine outwards, so a child's frame goes before the parent that
// waits on it.
void DestroyStack(std::vector<Routine::Handle>& stack) {
    while (!stack.empty()) {
        stack.back().destroy();
        stack.pop_back();
    }
}

}  // namespace

// Held by unique_ptr, so a reference to an entry stays valid when a running routine starts another
// and the list grows.
struct Scheduler::RoutineEntry {
    Ref<Component> owner;
    // The owner's address, used for comparison and not dereferenced here.
    const Component* ownerKey;
    std::vector<Routine::Handle> stack;  // innermost routine last
    bool running = false;
    bool cancelled = false;
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    for (auto& entry : _routines) DestroyStack(entry->stack);
}

void Scheduler::Start(Component& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return;
    auto entry = std::make_unique<RoutineEntry>();
    entry->owner = &owner;
    entry->ownerKey = &owner;
    entry->stack.push_back(handle);
    RoutineEntry& ref = *entry;
    _routines.push_back(std::move(entry));
    const Engine& engine = Engine::Current();
    Resume(ref, engine.GameTime(), engine.FrameCount());
}

// A routine may stop its own owner's routines. Its frame cannot be destroyed while it executes, so
// a running entry is just marked and Resume destroys the stack once control returns.
void Scheduler::StopRoutines(const Component& owner) {
    for (auto& entry : _routines) {
        if (entry->ownerKey != &owner || entry->cancelled) continue;
        entry->cancelled = true;
        if (!entry->running) DestroyStack(entry->stack);
    }
}

bool Scheduler::IsReady(const Routine::Wait& wait, double now, long long frame) const {
    switch (wait.kind) {
        case Kind::None:
            return true;
        case Kind::NextFrame:
            return frame > wait.frame;
        case Kind::EndOfFrame:
            return false;  // only StepEndOfFrame resumes these
        case Kind::Seconds:
            // With until at 1.0 and summed frame time at 0.9999995, the slack makes the wait end
            // in this frame instead of the next.
            return now + kTimeSlack >= wait.until;
        case Kind::Condition:
            return !wait.condition || wait.condition();
        case Kind::Operation:
            return wait.operation->IsDone();
        case Kind::Child:
            return false;  // the child is stepped instead
    }
    return true;
}

bool Scheduler::Resume(RoutineEntry& entry, double now, long long frame) {
    entry.running = true;
    while (!entry.stack.empty() && !entry.cancelled) {
        Routine::Handle top = entry.stack.back();
        top.resume();
        auto& promise = top.promise();
        if (top.done()) {
            // An error ends just the routine that raised it: it is logged, the frame is destroyed,
            // and a waiting parent resumes as after a normal finish.
            if (promise.error) {
                try {
                    std::rethrow_exception(promise.error);
                } catch (const std::exception& e) {
                    Console::Error(std::string("Routine ended by an error: ") + e.what());
                } catch (...) {
                    Console::Error("Routine ended by an unknown error");
                }
            }
            top.destroy();
            entry.stack.pop_back();
            continue;  // the parent, waiting on this child, goes on at once
        }
        Routine::Wait& wait = promise.wait;
        // Waits are stamped when the routine suspends, so a next-frame wait made in frame 10 is
        // ready from frame 11, and seconds count from this moment.
        wait.frame = frame;
        if (wait.kind == Kind::Seconds) wait.until = now + wait.seconds;
        if (wait.kind == Kind::Child) {
            entry.stack.push_back(wait.child);
            wait.child = {};
            continue;  // a child starts at once, like any routine
        }
        break;  // every other wait is checked again at the next step
    }
    entry.running = false;
    if (entry.cancelled) DestroyStack(entry.stack);
    return !entry.stack.empty();
}

void Scheduler::StepRoutines(double now, long long frame) {
    const std::size_t count = _routines.size();  // routines started during this step wait
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& entry = *_routines[i];
        if (entry.cancelled || entry.stack.empty()) continue;
        // The owner died without its routines being stopped; StepEndOfFrame skips such entries and
        // leaves them to this branch.
        if (!entry.owner) {
            entry.cancelled = true;
            DestroyStack(entry.stack);
            continue;
        }
        if (IsReady(entry.stack.back().promise().wait, now, frame)) Resume(*_routines[i], now, frame);
    }
    Compact();
}

void Scheduler::StepEndOfFrame(long long frame) {
    const std::size_t count = _routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& entry = *_routines[i];
        if (entry.cancelled || entry.stack.empty() || !entry.owner) continue;
        if (entry.stack.back().promise().wait.kind == Kind::EndOfFrame)
            Resume(entry, Engine::Current().GameTime(), frame);
    }
    Compact();
}

std::uint64_t Scheduler::Schedule(Component& owner, double due, double interval, Delegate<> call) {
    // Ids start at 1, so the id 0 of a default ScheduledCall matches no entry.
    const std::uint64_t id = _nextCallId++;
    _calls.push_back({id, Ref<Component>(&owner), &owner, due, interval, std::move(call)});
    return id;
}

void Scheduler::Cancel(std::uint64_t id) {
    // Marks without erasing, because a call run by StepCalls may cancel while that loop still
    // indexes the list.
    for (auto& c : _calls)
        if (c.id == id) c.cancelled = true;
}

void Scheduler::CancelAll(const Component& owner) {
    for (auto& c : _calls)
        if (c.ownerKey == &owner) c.cancelled = true;
}

bool Scheduler::IsPending(std::uint64_t id) const {
    return std::any_of(_calls.begin(), _calls.end(),
                       [&](const CallEntry& c) { return c.id == id && !c.cancelled && c.owner; });
}

void Scheduler::StepCalls(double now) {
    const std::size_t count = _calls.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Re-read the entry each time: a call may schedule more and grow the vector.
        while (!_calls[i].cancelled && _calls[i].owner && now + kTimeSlack >= _calls[i].due) {
            // Runs from a copy, since scheduling inside the call can reallocate the list and move
            // the entry.
            const Delegate<> call = _calls[i].call;
            // The entry is updated before the call runs: a one-shot is no longer pending inside
            // its own call, and a repeating call that throws keeps its next due time.
            if (_calls[i].interval < 0 || call.ReceiverGone()) {
                _calls[i].cancelled = true;
            } else {
                // Stepping from the old due time avoids drift and catches up after a long frame:
                // due 1.0, interval 0.5 and now 2.1 runs three times and leaves due at 2.5. A zero
                // interval lands just beyond the slack, so it does not run again while time stands
                // still.
                _calls[i].due =
                    _calls[i].interval > 0 ? _calls[i].due + _calls[i].interval : now + kTimeSlack * 2;
            }
            try {
                call.CallIfLive();
            } catch (const std::exception& e) {
                Console::Error(std::string("Scheduled call failed: ") + e.what());
            }
            if (_calls[i].interval <= 0) break;  // zero interval: once per step
        }
        if (!_calls[i].owner) _calls[i].cancelled = true;
    }
    std::erase_if(_calls, [](const CallEntry& c) { return c.cancelled; });
}

void Scheduler::Forget(const Component& owner) {
    StopRoutines(owner);
    CancelAll(owner);
}

void Scheduler::Compact() {
    std::erase_if(_routines,
                  [](const std::unique_ptr<RoutineEntry>& e) { return e->stack.empty() && !e->running; });
}

}  // namespace Stage
