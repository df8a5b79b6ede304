#pragma once
// TriggerContacts2D: the touching trigger pairs of the 2D world and the call-ins they produce.
// The world feeds it the contact events of each step and the colliders it removes; after the
// step it delivers entry, stay and exit to every active component of both objects. Colliders are
// looked up by id at delivery time, so a collider removed meanwhile is never touched.

#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics2d/PhysicsTypes2D.h"

namespace Stage {

class Collider2D;

class TriggerContacts2D {
public:
    /// The live, registered collider of an id, or null.
    using Resolver = std::function<Collider2D*(ColliderId)>;

    /// The collider leaves the world: its pairs end. Both sides get the exit with the next
    /// delivery when both are still live then; a destroyed collider's pairs end silently.
    void EndPairsOf(Collider2D& collider, const Resolver& resolve);
    /// The collider's shape is being rebuilt: its pairs wait for the next step, which either
    /// finds them touching again (no call-ins) or ends them (exit).
    void Suspend(ColliderId collider);
    /// Applies one step's events and delivers the call-ins: queued exits, entries and exits of
    /// this step, then stay for every pair that was already touching.
    void Deliver(const std::vector<ContactEvent2D>& events, const Resolver& resolve);

    std::size_t TouchingCount() const { return _touching.size(); }

private:
    using Pair = std::pair<ColliderId, ColliderId>;
    enum class Kind { Enter, Stay, Exit };
    struct PendingExit {
        Ref<Collider2D> a, b;
    };

    static Pair MakePair(ColliderId a, ColliderId b) { return a < b ? Pair{a, b} : Pair{b, a}; }
    static void Call(Kind kind, Collider2D& a, Collider2D& b);
    static void CallObject(Kind kind, Collider2D& self, Collider2D& other);
    void ApplyEvent(const ContactEvent2D& event, const Resolver& resolve, std::set<Pair>& entered);

    std::set<Pair> _touching;
    std::set<Pair> _suspended;
    std::vector<PendingExit> _pendingExits;
};

}  // namespace Stage
