/*
 * Repeats the child within one tick for as long as it finishes at once; _count survives ticks that
 * end in RUNNING, because OnInitialize then does not run again.
 */
#include "framework/ai/Decorator.h"

namespace TrellEngine::AI {

Status Repeat::Update() {
    if (!Child) return Status::INVALID;
    for (;;) {
        Child->Tick();
        switch (Child->NowStatus) {
            case Status::INVALID:
            case Status::RUNNING:
            case Status::FAILURE:
                return Child->NowStatus;
            case Status::SUSCCESS:
            case Status::ABORTED:
                break;
        }
        // With limit 3 and a child that succeeds at once, the count goes 1, 2, 3 and the third run
        // ends the loop in the same tick.
        if (++_count == _limit) return Status::SUSCCESS;
        Child->NowStatus = Status::INVALID;
    }
}

}  // namespace TrellEngine::AI
