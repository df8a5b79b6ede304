/*
 * Ticks children from the saved index, advancing only on SUSCCESS; any other result is returned
 * with the index unmoved, so the next Update resumes at that child.
 */
#include "framework/ai/Sequence.h"

namespace TrellEngine::AI {

Status Sequence::Update() {
    const auto count = static_cast<std::int32_t>(Children.size());
    if (_currentIndex >= count) return Status::SUSCCESS;
    for (;;) {
        const Status result = Children[static_cast<std::size_t>(_currentIndex)]->Tick();
        if (result != Status::SUSCCESS) return result;
        if (++_currentIndex == count) return Status::SUSCCESS;
    }
}

}  // namespace TrellEngine::AI
