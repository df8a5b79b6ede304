#pragma once
// Parallel: ticks every unfinished child once per pass and decides by its two policies. It never
// reports RUNNING: a pass that settles nothing reports FAILURE, and terminating aborts the
// children still running (finished ones keep their status and are not ticked again until the
// parallel is reset). Moniter: a parallel whose conditions stand before its actions.

#include "framework/ai/Composite.h"

namespace TrellEngine::AI {

class Parallel : public Composite {
public:
    enum class Policy : std::int32_t { RequireOne = 0, RequireAll = 1 };

    Policy SuccessPlicy;
    Policy FailurePlicy;

    Parallel(Policy success, Policy failure) : SuccessPlicy(success), FailurePlicy(failure) {}

    Status Update() override;
    void OnTerminate(Status status) override;
};

class Moniter : public Parallel {
public:
    Moniter() : Parallel(Policy::RequireAll, Policy::RequireAll) {}
    Moniter(Policy success, Policy failure) : Parallel(success, failure) {}

    /// Inserts at the front, so the condition added last is checked first. Absent: ignored.
    void AddCondition(std::shared_ptr<Condition> condition) { InsertFront(std::move(condition)); }
    /// Appends. Absent: ignored.
    void AddAction(std::shared_ptr<Action> action) { AddChild(std::move(action)); }
};

}  // namespace TrellEngine::AI
