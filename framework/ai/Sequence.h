#pragma once
// Sequence: ticks its children in order while they succeed; it stays on a running child across
// ticks. Filter: a sequence whose conditions stand before its actions, so the actions run only
// while every condition holds.

#include <cstdint>

#include "framework/ai/Composite.h"

namespace TrellEngine::AI {

class Sequence : public Composite {
public:
    void OnInitialize() override { _currentIndex = 0; }
    /// Without children it succeeds: none of them failed.
    Status Update() override;
    void OnTerminate(Status status) override { Behavior::OnTerminate(status); }

protected:
    using Composite::Composite;

private:
    std::int32_t _currentIndex = 0;
};

class Filter : public Sequence {
public:
    /// Inserts at the front, so the condition added last is checked first. Absent: ignored.
    void AddCondition(std::shared_ptr<Condition> condition) { InsertFront(std::move(condition)); }
    /// Appends. Absent: ignored.
    void AddAction(std::shared_ptr<Action> action) { AddChild(std::move(action)); }
};

}  // namespace TrellEngine::AI
