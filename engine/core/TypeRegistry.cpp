/*
 * Answers type look-ups from one member list per kind. ListFor fills a list by walking the scenes
 * once, Offer adds later components, and Order drops dead or departed members and sorts the rest
 * when `_version` has moved since the last time. Each member shares ownership of a liveness token
 * that outlives the component, so the token must be checked before the component pointer is used.
 */
#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace Stage {
namespace {

/// What a search from the roots would see: the object and every ancestor active.
bool ActiveAlongPath(const SceneObject& object) {
    // The object's own flag is not enough: while RefreshActiveInHierarchy walks down, a call-in on
    // a parent can look things up when the parent is already inactive but its children still carry
    // the old flag.
    for (const SceneObject* o = &object; o != nullptr; o = o->Parent())
        if (!o->ActiveInHierarchy()) return false;
    return true;
}

template <class Visit>
void EachObject(const SceneObject& object, Visit& visit) {
    visit(object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) EachObject(*object.Child(i), visit);
}

template <class Visit>
void EachObject(const Engine& engine, Visit visit) {
    for (Scene* scene : engine.Scenes())
        for (SceneObject* root : scene->Roots()) EachObject(*root, visit);
}

/// Under a root of a loaded scene: a single component needs no numbering to know it is found.
bool InLoadedScene(const Engine& engine, const SceneObject& object) {
    const SceneObject* root = &object;
    while (root->Parent()) root = root->Parent();
    for (Scene* scene : engine.Scenes())
        for (SceneObject* sceneRoot : scene->Roots())
            if (sceneRoot == root) return true;
    return false;
}

std::size_t IndexOn(const SceneObject& owner, const Component* component) {
    const auto& components = owner.Components();
    for (std::size_t i = 0; i < components.size(); ++i)
        if (components[i].get() == component) return i;
    return components.size();
}

}  // namespace

TypeRegistry::TypeRegistry() = default;
TypeRegistry::~TypeRegistry() = default;

// Only lists already made are extended; a kind not yet looked up is left to the search in ListFor.
void TypeRegistry::Offer(Component& component) {
    for (auto& [kind, list] : _lists)
        if (void* typed = list.match(component))
            list.members.push_back({&component, typed, component.LivenessToken()});
}

TypeRegistry::List& TypeRegistry::ListFor(std::type_index kind, Matcher match, const Engine& engine) {
    if (const auto found = _lists.find(kind); found != _lists.end()) return found->second;
    // `orderedAt` starts at 0 and `_version` at 1, so a new list is always ordered on its first
    // look-up.
    List& list = _lists[kind];
    list.match = match;
    EachObject(engine, [&list](const SceneObject& object) {
        for (const auto& component : object.Components())
            if (void* typed = list.match(*component))
                list.members.push_back({component.get(), typed, component->LivenessToken()});
    });
    return list;
}

void TypeRegistry::NumberObjects(const Engine& engine) {
    // One numbering serves all lists until the hierarchy changes again.
    if (_numberedAt == _version) return;
    const std::uint64_t numbering = ++_numbering;
    std::uint64_t position = 0;
    EachObject(engine, [numbering, &position](const SceneObject& object) {
        object._hierarchyPosition = position++;
        object._numbering = numbering;
    });
    _numberedAt = _version;
}

void TypeRegistry::Order(const Engine& engine, List& list) {
    // Components that died or left the scenes are gone for good.
    std::erase_if(list.members, [](const Member& m) { return !m.life->object; });
    if (list.members.size() <= 1) {
        // Nothing to order: only whether it is still in the scenes, without numbering them all
        // (the look-ups of panels and other singletons after every change stay cheap).
        std::erase_if(list.members,
                      [&engine](const Member& m) { return !InLoadedScene(engine, m.component->Owner()); });
        list.orderedAt = _version;
        return;
    }
    NumberObjects(engine);
    std::vector<std::pair<std::pair<std::uint64_t, std::size_t>, Member>> keyed;
    keyed.reserve(list.members.size());
    for (Member& member : list.members) {
        const SceneObject& owner = member.component->Owner();
        // An older stamp means the latest walk did not reach the owner, so the member is dropped.
        if (owner._numbering != _numbering) continue;
        // Sorts by object, then by slot: (4, 1) comes before (4, 2), and both come before (5, 0).
        keyed.push_back({{owner._hierarchyPosition, IndexOn(owner, member.component)}, std::move(member)});
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    list.members.clear();
    for (auto& [key, member] : keyed) list.members.push_back(std::move(member));
    list.orderedAt = _version;
}

std::vector<void*> TypeRegistry::Ordered(const Engine& engine, List& list, bool includeInactive,
                                         bool firstOnly) {
    if (list.orderedAt != _version) Order(engine, list);
    std::vector<void*> out;
    for (const Member& member : list.members) {
        // SceneObject::TearDownSubtree marks components dead without itself raising the version,
        // so a list that counts as ordered can still hold dead members.
        if (!member.life->object) continue;
        if (!includeInactive && !ActiveAlongPath(member.component->Owner())) continue;
        // `typed` can differ in address from the component pointer under multiple inheritance, so
        // it may only be cast back to the list's own kind.
        out.push_back(member.typed);
        if (firstOnly) break;
    }
    return out;
}

}  // namespace Stage
