#include "engine/physics2d/internal/TriggerContacts2D.h"

#include "engine/core/CallIns.h"
#include "engine/core/SceneObject.h"
#include "engine/physics2d/Collider2D.h"

namespace Stage {

void TriggerContacts2D::EndPairsOf(Collider2D& collider, const Resolver& resolve) {
    const ColliderId id = collider.InstanceId();
    for (std::set<Pair>* pairs : {&_touching, &_suspended}) {
        for (auto it = pairs->begin(); it != pairs->end();) {
            if (it->first != id && it->second != id) {
                ++it;
                continue;
            }
            const ColliderId otherId = it->first == id ? it->second : it->first;
            if (Collider2D* other = resolve(otherId)) _pendingExits.push_back({&collider, other});
            it = pairs->erase(it);
        }
    }
}

void TriggerContacts2D::Suspend(ColliderId collider) {
    for (auto it = _touching.begin(); it != _touching.end();) {
        if (it->first == collider || it->second == collider) {
            _suspended.insert(*it);
            it = _touching.erase(it);
        } else {
            ++it;
        }
    }
}

void TriggerContacts2D::Deliver(const std::vector<ContactEvent2D>& events, const Resolver& resolve) {
    // Exits of colliders removed since the last step come first; a call-in may queue more,
    // which wait for the next step.
    std::vector<PendingExit> exits;
    exits.swap(_pendingExits);
    for (const PendingExit& exit : exits)
        if (exit.a && exit.b) Call(Kind::Exit, *exit.a, *exit.b);

    std::set<Pair> entered;
    for (const ContactEvent2D& event : events) ApplyEvent(event, resolve, entered);

    // Rebuilt shapes that the step did not find touching again have left.
    std::set<Pair> left;
    left.swap(_suspended);
    for (const Pair& pair : left) {
        Collider2D* a = resolve(pair.first);
        Collider2D* b = resolve(pair.second);
        if (a && b) Call(Kind::Exit, *a, *b);
    }

    const std::set<Pair> touching = _touching;
    for (const Pair& pair : touching) {
        if (entered.count(pair) || !_touching.count(pair)) continue;
        Collider2D* a = resolve(pair.first);
        Collider2D* b = resolve(pair.second);
        if (a && b) Call(Kind::Stay, *a, *b);
    }
}

void TriggerContacts2D::ApplyEvent(const ContactEvent2D& event, const Resolver& resolve,
                                   std::set<Pair>& entered) {
    if (!event.trigger) return;  // two solid shapes: a collision, not a trigger contact
    const Pair pair = MakePair(event.a, event.b);
    // Looked up now: an earlier call-in of this delivery may have removed either collider.
    Collider2D* a = resolve(pair.first);
    Collider2D* b = resolve(pair.second);
    if (event.begin) {
        if (!a || !b) return;
        if (_suspended.erase(pair)) {
            _touching.insert(pair);  // a rebuilt shape still touches: nothing changed
            return;
        }
        if (!_touching.insert(pair).second) return;
        entered.insert(pair);
        Call(Kind::Enter, *a, *b);
    } else {
        const bool known = _touching.erase(pair) + _suspended.erase(pair) > 0;
        if (known && a && b) Call(Kind::Exit, *a, *b);
    }
}

void TriggerContacts2D::Call(Kind kind, Collider2D& a, Collider2D& b) {
    const Ref<Collider2D> refA(&a), refB(&b);
    CallObject(kind, a, b);
    if (refA && refB) CallObject(kind, b, a);
}

void TriggerContacts2D::CallObject(Kind kind, Collider2D& self, Collider2D& other) {
    // Handles: a call-in may add components or remove this object's colliders.
    std::vector<Ref<Component>> components;
    for (const auto& c : self.Owner().Components()) components.emplace_back(c.get());
    const Ref<Collider2D> otherRef(&other);
    for (const Ref<Component>& ref : components) {
        Component* c = ref.Get();
        if (!c || !c->IsSetUp() || !c->IsActiveAndEnabled() || !otherRef) continue;
        switch (kind) {
            case Kind::Enter:
                CallIns::TriggerEnter2D(*c, other);
                break;
            case Kind::Stay:
                CallIns::TriggerStay2D(*c, other);
                break;
            case Kind::Exit:
                CallIns::TriggerExit2D(*c, other);
                break;
        }
    }
}

}  // namespace Stage
