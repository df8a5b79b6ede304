/*
 * Ticks children from CurrentIndex onward and returns the first result that is not FAILURE,
 * leaving the index on that child so the next Update resumes there. ActiveSelector rewinds the
 * index before reusing the same loop.
 */
#include "framework/ai/Selector.h"

namespace TrellEngine::AI {

Status Selector::Update() {
    const auto count = static_cast<std::int32_t>(Children.size());
    if (CurrentIndex >= count) {
        CurrentIndex = count;
        return Status::FAILURE;
    }
    for (;;) {
        const Status result = Children[static_cast<std::size_t>(CurrentIndex)]->Tick();
        if (result != Status::FAILURE) return result;
        if (++CurrentIndex == count) return Status::FAILURE;
    }
}

Status ActiveSelector::Update() {
    const std::int32_t previous = CurrentIndex;
    CurrentIndex = 0;
    const Status result = Selector::Update();
    const auto count = static_cast<std::int32_t>(Children.size());
    // If child 2 was reached last time and child 0 now returns RUNNING, the index ends at 0 and
    // child 2 is aborted. A previous value equal to count names no child.
    if (previous != count && previous != CurrentIndex && previous >= 0 && previous < count)
        Children[static_cast<std::size_t>(previous)]->Abort();
    return result;
}

}  // namespace TrellEngine::AI
