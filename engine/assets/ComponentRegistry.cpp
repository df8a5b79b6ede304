#include "engine/assets/ComponentRegistry.h"

#include "engine/core/Console.h"

namespace Stage {

ComponentRegistry& ComponentRegistry::Global() {
    static ComponentRegistry registry;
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
