#pragma once
// ComponentRegistry: maps the component type names that templates use to factories and field
// loaders. Modules register their kinds with explicit calls (at start-up or before a test); a
// registration made twice changes nothing, so every user may register what it needs.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Stage {

class ComponentRegistry {
public:
    /// Reads a component's fields; it runs before the component's set-up and may not rely on
    /// other objects of the tree (object references are bound later).
    template <class T>
    using FieldLoader = std::function<void(T&, FieldReader&)>;

    /// The registry that templates and scene files use; it belongs to the running engine and
    /// starts empty with each one (the engine then registers its own kinds).
    static ComponentRegistry& Global();

    /// Lets templates name components of kind T as `typeName`. Registering a name again for the
    /// same kind changes nothing; a name already taken by another kind is refused (logged). A
    /// kind derived from Transform replaces its object's transform instead of being added.
    template <class T>
    requires std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>
    void Register(const std::string& typeName, FieldLoader<T> loader = {});

    bool Has(std::string_view typeName) const;
    /// A new component not yet attached to any object; null for an unknown name.
    std::unique_ptr<Component> Create(std::string_view typeName) const;
    /// Attaches a component of the named kind to `object` and loads its fields from `fields`;
    /// null (nothing attached) for an unknown name.
    Component* AddTo(std::string_view typeName, SceneObject& object, FieldReader& fields) const;

private:
    struct Entry {
        std::type_index kind;
        std::function<std::unique_ptr<Component>()> create;
        std::function<Component*(SceneObject&)> attach;
        std::function<void(Component&, FieldReader&)> load;
    };
    void Add(const std::string& typeName, Entry entry);

    std::map<std::string, Entry, std::less<>> _entries;
};

template <class T>
requires std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>
void ComponentRegistry::Register(const std::string& typeName, FieldLoader<T> loader) {
    Entry entry{typeid(T), [] { return std::make_unique<T>(); }, nullptr, nullptr};
    if constexpr (std::is_base_of_v<Transform, T>)
        entry.attach = [](SceneObject& object) -> Component* { return &object.ReplaceTransform<T>(); };
    else
        entry.attach = [](SceneObject& object) -> Component* { return object.AddComponent<T>(); };
    entry.load = [loader = std::move(loader)](Component& component, FieldReader& fields) {
        if (loader) loader(static_cast<T&>(component), fields);
    };
    Add(typeName, std::move(entry));
}

}  // namespace Stage
