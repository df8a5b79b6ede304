/*
 * Runs the tick protocol, in which NowStatus is both the result and the memory: RUNNING is the one
 * value that makes the next tick go on without OnInitialize.
 */
#include "framework/ai/Behavior.h"

namespace TrellEngine::AI {

const char* StatusName(Status status) {
    switch (status) {
        case Status::SUSCCESS:
            return "SUSCCESS";
        case Status::RUNNING:
            return "RUNNING";
        case Status::FAILURE:
            return "FAILURE";
        case Status::ABORTED:
            return "ABORTED";
        case Status::INVALID:
            break;
    }
    return "INVALID";
}

Status Behavior::Tick() {
    if (NowStatus != Status::RUNNING) OnInitialize();
    NowStatus = Update();
    if (NowStatus == Status::RUNNING) return NowStatus;
    OnTerminate(NowStatus);
    return NowStatus;
}

void Behavior::Abort() {
    OnTerminate(Status::ABORTED);
    // Written after OnTerminate, so a node whose override sets another status still ends up
    // ABORTED.
    NowStatus = Status::ABORTED;
}

}  // namespace TrellEngine::AI
