/*
 * Reaches the scheduler through a weak link; once that is gone, cancelling does nothing and no
 * call is pending.
 */
#include "engine/core/ScheduledCall.h"

#include "engine/core/internal/Scheduler.h"

namespace Stage {

void ScheduledCall::Cancel() const {
    if (const auto scheduler = _scheduler.lock(); scheduler && _id) scheduler->Cancel(_id);
}

bool ScheduledCall::IsPending() const {
    const auto scheduler = _scheduler.lock();
    return scheduler && _id && scheduler->IsPending(_id);
}

}  // namespace Stage
