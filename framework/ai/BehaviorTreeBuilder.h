#pragma once
// BehaviorTreeBuilder: holds a tree's root, ticks it once per call and reports once when it has
// finished: the first tick after the one in which the root terminated logs the final status and
// calls TerminatedCallback. A finished tree is not ticked again until its root is reset or
// replaced (the callback may replace it, or destroy the builder's owner).

#include <functional>

#include "framework/ai/Behavior.h"

namespace TrellEngine::AI {

class BehaviorTreeBuilder {
public:
    std::function<void()> TerminatedCallback;

    BehaviorTreeBuilder() = default;
    explicit BehaviorTreeBuilder(BehaviorPtr root) : _root(std::move(root)) {}

    const BehaviorPtr& Root() const { return _root; }
    /// Stores the root and returns it.
    const BehaviorPtr& SetRoot(BehaviorPtr root);
    void Tick();

private:
    BehaviorPtr _root;
    bool _isLog = false;
};

}  // namespace TrellEngine::AI
