#pragma once
// TypeRegistry: the engine's lists of live components by kind, kept as components come and go, so
// the type look-ups over the loaded scenes (Engine::FindAll, Engine::FindFirst) answer without
// searching the whole tree. A kind's list is made by one search on its first look-up; from then
// on every component attached anywhere is offered to every list. Hierarchy order (scenes in
// order, roots and children depth first, components in order on their object) is worked out
// again only after the hierarchy changed; activity and liveness are read at each look-up, so a
// look-up returns exactly what a search of the tree would.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Stage {

class Component;
class Engine;
class SceneObject;
struct Liveness;

class TypeRegistry {
public:
    TypeRegistry();
    ~TypeRegistry();
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    /// Every live component of kind T in hierarchy order; only those whose object and all its
    /// ancestors are active unless `includeInactive`.
    template <class T>
    std::vector<T*> All(const Engine& engine, bool includeInactive) {
        std::vector<T*> out;
        for (void* typed : Ordered(engine, ListFor(typeid(T), &Match<T>, engine), includeInactive, false))
            out.push_back(static_cast<T*>(typed));
        return out;
    }
    /// The first of All<T>(), or null.
    template <class T>
    T* First(const Engine& engine, bool includeInactive) {
        const std::vector<void*> first =
            Ordered(engine, ListFor(typeid(T), &Match<T>, engine), includeInactive, true);
        return first.empty() ? nullptr : static_cast<T*>(first.front());
    }

    /// A component was attached to an object: every list of a kind it is joins it.
    void Offer(Component& component);
    /// Objects were made, moved, re-ordered or removed, or scenes loaded: order again when asked.
    void HierarchyChanged() { ++_version; }

private:
    /// The component as a pointer to the list's kind (erased), or null when it is not of it.
    using Matcher = void* (*)(Component&);
    template <class T>
    static void* Match(Component& component) {
        return dynamic_cast<T*>(&component);
    }

    struct Member {
        Component* component;
        void* typed;
        std::shared_ptr<Liveness> life;
    };
    struct List {
        Matcher match;
        std::vector<Member> members;  // hierarchy order as of `orderedAt`
        std::uint64_t orderedAt = 0;
    };

    List& ListFor(std::type_index kind, Matcher match, const Engine& engine);
    std::vector<void*> Ordered(const Engine& engine, List& list, bool includeInactive, bool firstOnly);
    void Order(const Engine& engine, List& list);
    void NumberObjects(const Engine& engine);

    std::unordered_map<std::type_index, List> _lists;
    std::uint64_t _version = 1;
    std::uint64_t _numberedAt = 0;
    std::uint64_t _numbering = 0;  // how many times the objects were numbered
};

}  // namespace Stage
