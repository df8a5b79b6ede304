/*
 * Locks the weak link for each call; without a scheduler, or with id 0, cancelling does nothing
 * and pending is false.
 */
#include "engine/routine/ScheduledCall.h"

#include "engine/routine/internal/Scheduler.h"

namespace Stage {

void ScheduledCall::Cancel() const {
    if (const auto scheduler = _scheduler.lock(); scheduler && _id) scheduler->Cancel(_id);
}

bool ScheduledCall::IsPending() const {
    const auto scheduler = _scheduler.lock();
    return scheduler && _id && scheduler->IsPending(_id);
}

}  // namespace Stage
