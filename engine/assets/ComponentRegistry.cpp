#include "engine/assets/ComponentRegistry.h"

#include "engine/core/Console.h"
#include "engine/core/EngineScoped.h"

namespace Stage {

ComponentRegistry& ComponentRegistry::Global() {
    static ComponentRegistry registry;
    // Each engine starts with none: the engine registers its own kinds, the program and the tests
    // theirs, so kinds registered for one engine never reach the next.
    static const bool scoped = (detail::AddEngineScopedReset([] { registry._entries.clear(); }), true);
    (void)scoped;
    return registry;
}

void ComponentRegistry::Add(const std::string& typeName, Entry entry) {
    const auto it = _entries.find(typeName);
    if (it == _entries.end()) {
        _entries.emplace(typeName, std::move(entry));
        return;
    }
    if (it->second.kind != entry.kind)
        Console::Error("Component type name '" + typeName + "' is already registered for another kind");
}

bool ComponentRegistry::Has(std::string_view typeName) const {
    return _entries.find(typeName) != _entries.end();
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) const {
    const auto it = _entries.find(typeName);
    return it == _entries.end() ? nullptr : it->second.create();
}

Component* ComponentRegistry::AddTo(std::string_view typeName, SceneObject& object,
                                    FieldReader& fields) const {
    const auto it = _entries.find(typeName);
    if (it == _entries.end()) return nullptr;
    Component* component = it->second.attach(object);
    it->second.load(*component, fields);
    return component;
}

}  // namespace Stage
