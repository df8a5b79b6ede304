#pragma once
// Scheduler: the suspended routines and the scheduled calls of all components, stepped by the
// engine's frame loop.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace Stage {

class Component;

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Runs the routine at once up to its first wait, then keeps it.
    void Start(Component& owner, Routine routine);
    void StopRoutines(const Component& owner);

    std::uint64_t Schedule(Component& owner, double due, double interval, Delegate<> call);
    void Cancel(std::uint64_t id);
    void CancelAll(const Component& owner);
    bool IsPending(std::uint64_t id) const;

    /// Resumes routines whose wait is over (all but end-of-frame waits).
    void StepRoutines(double now, long long frame);
    /// Runs the calls due at `now`; calls scheduled while this runs wait for the next step.
    void StepCalls(double now);
    void StepEndOfFrame(long long frame);
    /// Drops everything of a component that is being removed.
    void Forget(const Component& owner);

private:
    struct RoutineEntry;
    struct CallEntry {
        std::uint64_t id;
        Ref<Component> owner;
        const Component* ownerKey;
        double due;
        double interval;  // < 0: one-shot
        Delegate<> call;  // a call whose receiver is gone ends the entry
        bool cancelled = false;
    };

    /// Resumes one routine and deals with its new wait; returns false when it ended.
    bool Resume(RoutineEntry& entry, double now, long long frame);
    bool IsReady(const Routine::Wait& wait, double now, long long frame) const;
    void Compact();

    std::vector<std::unique_ptr<RoutineEntry>> _routines;
    std::vector<CallEntry> _calls;
    std::uint64_t _nextCallId = 1;
};

}  // namespace Stage
