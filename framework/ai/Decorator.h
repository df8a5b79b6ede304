#pragma once
// Decorator: a node around one child. Repeat runs its child until it has succeeded `limit` times,
// possibly several times within one tick; a failing or running child ends the tick.

#include <cstdint>

#include "framework/ai/Behavior.h"

namespace TrellEngine::AI {

class Decorator : public Behavior {
public:
    BehaviorPtr Child;

    explicit Decorator(BehaviorPtr child) : Child(std::move(child)) {}
};

class Repeat : public Decorator {
public:
    /// A limit below 1 counts as 1: a repeat that could never reach its limit would spin forever
    /// inside one tick over a child that succeeds at once.
    Repeat(BehaviorPtr child, std::int32_t limit)
        : Decorator(std::move(child)), _limit(limit < 1 ? 1 : limit) {}

    void OnInitialize() override { _count = 0; }
    /// Without a child it reports INVALID.
    Status Update() override;

private:
    std::int32_t _limit;
    std::int32_t _count = 0;
};

}  // namespace TrellEngine::AI
