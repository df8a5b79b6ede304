#pragma once
// SceneObject: a named node of a scene. It owns its components (the transform always first) and
// its children in order; roots are owned by their scene. Activation follows the hierarchy: an
// object is active in the hierarchy when it and all its ancestors are active.

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Stage {

class Scene;

class SceneObject : public Object {
public:
    /// Creates an active root object in the active scene (or under `parent`, keeping a zero local
    /// placement). The scene or the parent owns it.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    /// The same, created inactive: nothing on it sets up until it is activated.
    static SceneObject* CreateInactive(std::string name, SceneObject* parent = nullptr);
    ~SceneObject() override;

    Transform& GetTransform() const { return *_transform; }
    /// Replaces the plain transform by a derived kind (a UI rectangle), keeping the placement.
    template <class T>
    requires std::is_base_of_v<Transform, T> T& ReplaceTransform() {
        auto replacement = std::make_unique<T>();
        T& result = *replacement;
        InstallTransform(std::move(replacement));
        return result;
    }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    SceneObject* Parent() const { return _parent; }
    /// Moves the object under `parent` (null: a root of its scene), as the last child. With
    /// keepWorld the world placement is kept, otherwise the local one.
    void SetParent(SceneObject* parent, bool keepWorld = true);
    std::size_t ChildCount() const { return _children.size(); }
    SceneObject* Child(std::size_t index) const;
    std::size_t SiblingIndex() const;
    /// Moves the object among its siblings; an index past the end makes it the last.
    void SetSiblingIndex(std::size_t index);
    bool IsDescendantOf(const SceneObject& ancestor) const;

    Scene* GetScene() const;
    /// Keeps the object's root (and so the object) alive across scene loads.
    void KeepAcrossSceneLoads();

    /// Adds a component. Its set-up runs at once when the object is active in the hierarchy,
    /// otherwise at the object's first activation.
    template <class T, class... Args>
    requires std::is_base_of_v<Component, T> T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* result = component.get();
        Attach(std::move(component));
        return result;
    }
    /// Adds an already made component (from the component registry).
    Component* AddComponent(std::unique_ptr<Component> component);

    /// The first component of kind T on this object, or null.
    template <class T>
    T* Get() const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> out;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    /// The first component of kind T on this object or its descendants, depth first in child
    /// order; inactive descendants only when asked.
    template <class T>
    T* GetInDescendants(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (T* t = Get<T>()) return t;
        for (const auto& child : _children)
            if (T* t = child->GetInDescendants<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInDescendants(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInDescendants(out, includeInactive);
        return out;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class Engine;
    friend class Scene;
    friend class TypeRegistry;

    SceneObject(std::string name, bool active);
    static SceneObject* Make(std::string name, SceneObject* parent, bool active);

    template <class T>
    void CollectInDescendants(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (T* t : GetAll<T>()) out.push_back(t);
        for (const auto& child : _children) child->CollectInDescendants(out, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component);
    void InstallTransform(std::unique_ptr<Transform> transform);
    /// Recomputes the cached hierarchy state and delivers set-up, enable and disable call-ins.
    void RefreshActiveInHierarchy();
    std::vector<std::unique_ptr<SceneObject>>& SiblingList();
    std::unique_ptr<SceneObject> DetachFromContainer();
    void MarkSubtreeForDestruction();
    /// Disable and tear-down for the whole subtree, children first; then handles go empty.
    void TearDownSubtree();
    std::unique_ptr<Component> RemoveComponent(Component* component);

    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _children;
    Transform* _transform = nullptr;
    SceneObject* _parent = nullptr;
    Scene* _scene = nullptr;  // the owning scene of this object's root
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    // Depth-first position over the loaded scenes, as the type registry last numbered them, and
    // which numbering that was (an object it did not reach has left the scenes).
    mutable std::uint64_t _hierarchyPosition = 0;
    mutable std::uint64_t _numbering = 0;
};

}  // namespace Stage
