/*
 * Gives each unfinished child of a composite one tick and folds their statuses into a single
 * result through the two policies. A met RequireOne policy returns from inside the loop, so
 * children further down the list are not ticked in that pass.
 */
#include "framework/ai/Parallel.h"

#include <cstddef>

namespace TrellEngine::AI {

Status Parallel::Update() {
    std::size_t successes = 0, failures = 0;
    for (const BehaviorPtr& child : Children) {
        if (!child->IsTerminated()) child->Tick();
        if (child->NowStatus == Status::FAILURE) {
            if (FailurePlicy == Policy::RequireOne) return Status::FAILURE;
            ++failures;
        } else if (child->NowStatus == Status::SUSCCESS) {
            if (SuccessPlicy == Policy::RequireOne) return Status::SUSCCESS;
            ++successes;
        }
    }
    const std::size_t count = Children.size();
    // Failure is tested before success: with no children and RequireAll for failure, 0 equals 0
    // and the result is FAILURE.
    if (FailurePlicy == Policy::RequireAll && failures == count) return Status::FAILURE;
    if (SuccessPlicy == Policy::RequireAll && successes == count) return Status::SUSCCESS;
    return Status::FAILURE;
}

void Parallel::OnTerminate(Status status) {
    NowStatus = status;
    for (const BehaviorPtr& child : Children)
        if (child->IsRunning()) child->Abort();
}

}  // namespace TrellEngine::AI
