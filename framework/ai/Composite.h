#pragma once
// Composite: a node with an ordered list of children; the base of selectors, sequences and
// parallels.

#include <vector>

#include "framework/ai/Behavior.h"

namespace TrellEngine::AI {

class Composite : public Behavior {
public:
    std::vector<BehaviorPtr> Children;

    /// Appends; an absent node is ignored.
    void AddChild(BehaviorPtr behavior);
    /// Removes the first occurrence; nothing when it is not a child.
    void RemoveChild(const Behavior* behavior);
    void ClearChild() { Children.clear(); }
    void Release() override { Children.clear(); }

protected:
    using Behavior::Behavior;
    /// Puts a node before every other child (conditions of filters and monitors).
    void InsertFront(BehaviorPtr behavior);
};

}  // namespace TrellEngine::AI
