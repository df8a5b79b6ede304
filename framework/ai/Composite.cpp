/*
 * Edits the child list: the adding methods drop null pointers, and removal compares addresses, so
 * a caller can name a child without sharing its ownership.
 */
#include "framework/ai/Composite.h"

#include <algorithm>

namespace TrellEngine::AI {

void Composite::AddChild(BehaviorPtr behavior) {
    if (behavior) Children.push_back(std::move(behavior));
}

void Composite::RemoveChild(const Behavior* behavior) {
    auto found = std::find_if(Children.begin(), Children.end(),
                              [behavior](const BehaviorPtr& child) { return child.get() == behavior; });
    // Erasing gives up the list's share, which destroys the node if nobody else holds it.
    if (found != Children.end()) Children.erase(found);
}

void Composite::InsertFront(BehaviorPtr behavior) {
    if (behavior) Children.insert(Children.begin(), std::move(behavior));
}

}  // namespace TrellEngine::AI
