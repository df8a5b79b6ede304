#include "engine/routine/ScheduledCall.h"

#include "engine/core/Engine.h"
#include "engine/routine/Scheduler.h"

namespace Stage {

void ScheduledCall::Cancel() const {
    if (_id && Engine::Exists()) Engine::Current().GetScheduler().Cancel(_id);
}

bool ScheduledCall::IsPending() const {
    return _id && Engine::Exists() && Engine::Current().GetScheduler().IsPending(_id);
}

}  // namespace Stage
