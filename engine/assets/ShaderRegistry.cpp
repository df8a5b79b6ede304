/*
 * Keeps shaders by name, built from a small table and from the JSON shader files in the resource
 * store. The constructor installs the file loader, registers the table's entries and then loads
 * and registers each shader file. Register keeps the first shader of a name, so this order decides
 * which one Find returns.
 */
#include "engine/assets/ShaderRegistry.h"

#include <nlohmann/json.hpp>

#include "engine/assets/ResourceStore.h"
#include "engine/core/Console.h"

namespace Stage {
namespace {

struct BuiltIn {
    const char* name;
    ShaderBlend blend;
    bool lit;
};

// What the framework looks up by name: the plain and the see-through diffuse surface.
constexpr BuiltIn kBuiltIns[] = {
    {"Mobile/Diffuse", ShaderBlend::Opaque, true},
    {"Legacy Shaders/Transparent/Diffuse", ShaderBlend::Alpha, true},
};

// Missing fields take defaults: {"blend": "alpha"} at "Shaders/Glass" gives an unlit, see-through
// shader named "Shaders/Glass". A field of the wrong type or an unknown blend refuses the whole
// file, and the null result makes the store mark it as failed.
AssetPtr LoadShaderFile(const std::filesystem::path& file, const std::string& resourcePath) {
    const std::optional<std::string> text = ResourceStore::ReadFile(file);
    if (!text) return nullptr;
    // With exceptions turned off, text that is not JSON comes back as a discarded value, tested
    // next.
    const nlohmann::json description = nlohmann::json::parse(*text, nullptr, false);
    if (description.is_discarded() || !description.is_object()) {
        Console::Error("Shader " + resourcePath + ": not a JSON object");
        return nullptr;
    }
    const auto name = description.find("name");
    const auto blendField = description.find("blend");
    // The types are checked before get<std::string>(), which throws on a value that is not a
    // string.
    if ((name != description.end() && !name->is_string()) ||
        (blendField != description.end() && !blendField->is_string())) {
        Console::Error("Shader " + resourcePath + ": \"name\" and \"blend\" must be texts");
        return nullptr;
    }
    const std::string blend = blendField == description.end() ? "opaque" : blendField->get<std::string>();
    if (blend != "opaque" && blend != "alpha") {
        Console::Error("Shader " + resourcePath + ": unknown blend \"" + blend + "\" (opaque or alpha)");
        return nullptr;
    }
    const auto lit = description.find("lit");
    if (lit != description.end() && !lit->is_boolean()) {
        Console::Error("Shader " + resourcePath + ": \"lit\" must be true or false");
        return nullptr;
    }
    return std::make_shared<Shader>(name == description.end() ? resourcePath : name->get<std::string>(),
                                    blend == "alpha" ? ShaderBlend::Alpha : ShaderBlend::Opaque,
                                    lit != description.end() && lit->get<bool>(), resourcePath);
}

}  // namespace

Shader::Shader(std::string name, ShaderBlend blend, bool lit, std::string resourcePath)
    : Asset(std::move(resourcePath), AssetKind::Shader), _blend(blend), _lit(lit) {
    SetName(std::move(name));
}

ShaderRegistry::ShaderRegistry(Engine& engine) {
    ResourceStore& store = engine.Resources();
    // Must come before the loads below: without a loader the store skips shader files and returns
    // null.
    InstallLoader(store);
    // Registered ahead of the files, so a file that reuses one of these names gets a warning and
    // the built-in shader stays.
    for (const BuiltIn& b : kBuiltIns) Register(std::make_shared<Shader>(b.name, b.blend, b.lit));
    for (const std::string& path : store.PathsOfKind(AssetKind::Shader)) {
        auto shader = std::dynamic_pointer_cast<Shader>(store.Load(path, AssetKind::Shader));
        if (shader) Register(std::move(shader));
    }
}

void ShaderRegistry::InstallLoader(ResourceStore& store) {
    // Takes the place of a loader registered earlier for this kind; shaders already cached stay as
    // they are.
    store.RegisterLoader(AssetKind::Shader, LoadShaderFile);
}

std::vector<std::string> ShaderRegistry::BuiltInNames() {
    std::vector<std::string> names;
    for (const BuiltIn& b : kBuiltIns) names.emplace_back(b.name);
    return names;
}

// An unknown name gives null without a log line.
std::shared_ptr<Shader> ShaderRegistry::Find(const std::string& name) const {
    const auto it = _shaders.find(name);
    return it == _shaders.end() ? nullptr : it->second;
}

bool ShaderRegistry::Register(std::shared_ptr<Shader> shader) {
    if (!shader) {
        Console::Error("ShaderRegistry: cannot register a null shader");
        return false;
    }
    const std::string where = shader->ResourcePath().empty() ? "built in" : shader->ResourcePath();
    // try_emplace leaves an existing entry alone, so shaders already handed out under that name
    // stay the registered ones. `shader` is copied, not moved, because the warning still reads its
    // name.
    const auto [it, added] = _shaders.try_emplace(shader->Name(), shader);
    if (!added)
        Console::Warning("ShaderRegistry: shader \"" + shader->Name() + "\" (" + where +
                         ") is already registered");
    return added;
}

std::vector<std::string> ShaderRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, shader] : _shaders) names.push_back(name);
    return names;
}

}  // namespace Stage
