/*
 * Builds and changes the tree of scene objects, where each parent, or the scene for a root, holds
 * its children by unique_ptr, so moving an object means taking that pointer out of one list and
 * putting it into another. Activation is a cached flag pushed down from parent to child, and a
 * change of it delivers the component call-ins. Those call-ins can change the tree during a walk,
 * so the loops use indices and check state again after each call. Removal goes in steps: marking,
 * tear-down, then release of ownership.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/CallIns.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Scene.h"
#include "engine/core/internal/Scheduler.h"

namespace Stage {

// The transform goes in first and stays at index 0, which InstallTransform relies on. It is not
// yet registered with the engine; Make does that.
SceneObject::SceneObject(std::string name, bool active) : _activeSelf(active) {
    SetName(std::move(name));
    auto transform = std::make_unique<Transform>();
    transform->_owner = this;
    _transform = transform.get();
    _components.push_back(std::move(transform));
}

SceneObject::~SceneObject() {
    // Children first, then components in reverse order of addition.
    _children.clear();
    while (!_components.empty()) _components.pop_back();
}

SceneObject* SceneObject::Make(std::string name, SceneObject* parent, bool active) {
    Engine& engine = Engine::Current();
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name), active));
    SceneObject* result = object.get();
    engine.RegisterComponent(result->_transform);
    Scene& scene = parent ? *parent->GetScene() : engine.ActiveScene();
    result->_scene = &scene;
    if (parent) {
        result->_parent = parent;
        parent->_children.push_back(std::move(object));
    } else {
        scene._roots.push_back(std::move(object));
    }
    // The cached flag starts out false, so an active object under an active parent flips here and
    // its transform gets its call-ins. Linking comes first because the result depends on _parent,
    // and call-ins can then already find the parent and scene.
    result->RefreshActiveInHierarchy();
    return result;
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    return Make(std::move(name), parent, true);
}

SceneObject* SceneObject::CreateInactive(std::string name, SceneObject* parent) {
    return Make(std::move(name), parent, false);
}

SceneObject* SceneObject::Child(std::size_t index) const {
    return index < _children.size() ? _children[index].get() : nullptr;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActiveInHierarchy();
}

void SceneObject::RefreshActiveInHierarchy() {
    const bool now = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    if (now == _activeInHierarchy) return;
    // Stored before the walk because children compute their own state from this flag, and because
    // a nested call made by a call-in must compare against the new value.
    _activeInHierarchy = now;
    // Index loops: a call-in may add components or children while we walk.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& c = *_components[i];
        if (now) {
            CallIns::SetUp(c);
            // SetUp may run code that deactivates the object or ends the component, so both are
            // checked again before Enable.
            if (_activeInHierarchy && IsLive(&c)) CallIns::Enable(c);
        } else {
            CallIns::Disable(c);
            Engine::Current().GetScheduler().StopRoutines(c);
        }
        if (_activeInHierarchy != now) return;  // a call-in flipped us back; that call did the rest
    }
    // A child whose own switch is off computes false as before and returns at once, so its whole
    // subtree gets no call-ins.
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshActiveInHierarchy();
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::SiblingList() {
    return _parent ? _parent->_children : GetScene()->_roots;
}

std::size_t SceneObject::SiblingIndex() const {
    const auto& list = const_cast<SceneObject*>(this)->SiblingList();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    auto& list = SiblingList();
    const std::size_t from = SiblingIndex();
    // The index is the final position, counted after removal: in A, B, C, moving A to 1 leaves B,
    // C and then gives B, A, C. An index of 9 is clamped to 2.
    index = std::min(index, list.size() - 1);
    if (from == index) return;
    Engine::Current().HierarchyChanged();
    auto self = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

bool SceneObject::IsDescendantOf(const SceneObject& ancestor) const {
    for (const SceneObject* p = _parent; p; p = p->_parent)
        if (p == &ancestor) return true;
    return false;
}

// Only a root's _scene is kept up to date; a child's may be stale after its root moved, so the
// answer is read from the top of the parent chain.
Scene* SceneObject::GetScene() const {
    const SceneObject* root = this;
    while (root->_parent) root = root->_parent;
    return root->_scene;
}

// Hands sole ownership to the caller, who must put the object into another list or it is deleted.
// Call it before changing _parent, since SiblingList picks the list by that field.
std::unique_ptr<SceneObject> SceneObject::DetachFromContainer() {
    Engine::Current().HierarchyChanged();
    auto& list = SiblingList();
    const auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    list.erase(it);
    return self;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
    if (parent == _parent) return;
    // Such a move would make the object own itself through its children, cutting the loop off from
    // any scene.
    if (parent == this || (parent && parent->IsDescendantOf(*this)))
        throw InvalidOperationError("An object cannot become a child of itself or of its descendants: " +
                                    Name());
    // World placement and scene are read while the old parent chain is still in place; after the
    // move they would be derived from the new one.
    const Vec3 worldPosition = _transform->Position();
    const Quat worldRotation = _transform->Rotation();
    const Vec3 worldScale = _transform->LossyScale();
    Scene* scene = GetScene();
    std::unique_ptr<SceneObject> self = DetachFromContainer();
    _parent = parent;
    if (parent) {
        parent->_children.push_back(std::move(self));
    } else {
        _scene = scene;
        scene->_roots.push_back(std::move(self));
    }
    if (keepWorld) {
        _transform->SetPosition(worldPosition);
        _transform->SetRotation(worldRotation);
        // Local scale is world scale divided by the parent's: 6 under a parent of 2 becomes 3. An
        // axis where the parent's scale is 0 gets 0 instead of a division by zero.
        const Vec3 parentScale = parent ? parent->GetTransform().LossyScale() : Vec3::One();
        auto safeDiv = [](float a, float b) { return b == 0 ? 0 : a / b; };
        _transform->SetLocalScale({safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                                   safeDiv(worldScale.z, parentScale.z)});
    }
    RefreshActiveInHierarchy();
}

void SceneObject::KeepAcrossSceneLoads() {
    SceneObject* root = this;
    while (root->_parent) root = root->_parent;
    Scene& persistent = Engine::Current().PersistentScene();
    if (root->_scene == &persistent) return;
    Engine::Current().HierarchyChanged();
    auto& roots = root->_scene->_roots;
    const auto it =
        std::find_if(roots.begin(), roots.end(), [root](const auto& p) { return p.get() == root; });
    std::unique_ptr<SceneObject> owned = std::move(*it);
    roots.erase(it);
    // Descendants need no update, as GetScene finds the scene through the root.
    root->_scene = &persistent;
    persistent._roots.push_back(std::move(owned));
}

// The component is owned, listed and registered before its call-ins run. On an inactive object
// they wait for RefreshActiveInHierarchy.
void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->_owner = this;
    _components.push_back(std::move(component));
    Engine::Current().RegisterComponent(c);
    if (_activeInHierarchy) {
        CallIns::SetUp(*c);
        if (_activeInHierarchy && IsLive(c)) CallIns::Enable(*c);
    }
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    Attach(std::move(component));
    return c;
}

void SceneObject::InstallTransform(std::unique_ptr<Transform> transform) {
    transform->_owner = this;
    transform->CopyPlacementFrom(*_transform);
    Transform* old = _transform;
    _transform = transform.get();
    // The assignment to slot 0 below destroys the old transform, so the scheduler must drop it
    // while it still exists; its placement was copied above for the same reason.
    Engine::Current().GetScheduler().Forget(*old);
    _components[0] = std::move(transform);
    Engine::Current().RegisterComponent(_transform);
    if (_activeInHierarchy) {
        CallIns::SetUp(*_transform);
        CallIns::Enable(*_transform);
    }
}

void SceneObject::MarkSubtreeForDestruction() {
    MarkForDestruction();
    for (auto& c : _components) c->MarkForDestruction();
    for (auto& child : _children) child->MarkSubtreeForDestruction();
}

void SceneObject::TearDownSubtree() {
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->TearDownSubtree();
    Scheduler& scheduler = Engine::Current().GetScheduler();
    for (std::size_t i = _components.size(); i-- > 0;) {
        // A call-in may have removed several components; an index now past the end is skipped
        // until the countdown is back in range.
        if (i >= _components.size()) continue;
        Component& c = *_components[i];
        CallIns::TearDown(c);
        scheduler.Forget(c);
    }
    _activeInHierarchy = false;
    // Handles to this object and its components go empty only after all its tear-down calls, so
    // those calls can still reach them. Its children's handles are empty by then. Nothing is
    // deleted here.
    MarkDead();
    for (auto& c : _components) c->MarkDead();
}

// Only unlinks the component and passes ownership on, without running call-ins; null means it is
// not on this object.
std::unique_ptr<Component> SceneObject::RemoveComponent(Component* component) {
    const auto it = std::find_if(_components.begin(), _components.end(),
                                 [component](const auto& p) { return p.get() == component; });
    if (it == _components.end()) return nullptr;
    Engine::Current().HierarchyChanged();
    std::unique_ptr<Component> owned = std::move(*it);
    _components.erase(it);
    return owned;
}

}  // namespace Stage
