/*
 * Resolves a material's shader by name, with the plain one as fallback, and reads materials from
 * JSON text. InstallLoader gives the resource store a function that reads a file and passes its
 * text to Parse, which builds a Material whose constructor fills in a missing shader. The shader
 * pointer can still be null, for instance without a running engine, and the queries allow for
 * that.
 */
#include "engine/mesh/Material.h"

#include <nlohmann/json.hpp>

#include "engine/assets/FieldReader.h"
#include "engine/assets/ResourceStore.h"
#include "engine/assets/ShaderRegistry.h"
#include "engine/core/Console.h"

namespace Stage {
namespace {

constexpr const char* kPlainShader = "Mobile/Diffuse";

}  // namespace

std::shared_ptr<Shader> FindShader(const std::string& name) {
    if (!Engine::Exists()) return nullptr;
    return Engine::Current().Module<ShaderRegistry>().Find(name);
}

Material::Material(std::shared_ptr<Shader> shader, std::string name, std::string resourcePath)
    : Asset(std::move(resourcePath), AssetKind::Material),
      _shader(shader ? std::move(shader) : FindShader(kPlainShader)) {
    SetName(std::move(name));
}

bool Material::Transparent() const {
    return _shader && _shader->Blend() == ShaderBlend::Alpha;
}

bool Material::Lit() const {
    // Without a shader the material counts as lit, while Transparent() calls it opaque.
    return !_shader || _shader->Lit();
}

std::shared_ptr<Material> Material::Copy() const {
    // The instance gets no resource path; it shares the shader but has its own colour.
    auto copy = std::make_shared<Material>(_shader, Name() + " (Instance)");
    copy->_color = _color;
    return copy;
}

std::shared_ptr<Material> Material::Parse(const std::string& text, const std::string& resourcePath) {
    // With exceptions switched off, malformed text comes back as a discarded value, which is
    // tested next.
    const FieldReader::Json doc = FieldReader::Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Console::Error("Material " + resourcePath + ": not a JSON object");
        return nullptr;
    }
    FieldReader fields(doc, "Material " + resourcePath);
    const std::string shaderName = fields.String("shader", kPlainShader);
    std::shared_ptr<Shader> shader = FindShader(shaderName);
    if (!shader) fields.Fail("shader", "names no shader: " + shaderName);
    // A null shader is passed on as it is, because the constructor replaces it with the plain one.
    auto material = std::make_shared<Material>(std::move(shader), resourcePath, resourcePath);
    material->SetColor(fields.Color("color", Color::White()));
    return material;
}

void Material::InstallLoader(ResourceStore& store) {
    store.RegisterLoader(AssetKind::Material,
                         [](const std::filesystem::path& file, const std::string& path) -> AssetPtr {
                             const std::optional<std::string> text = ResourceStore::ReadFile(file);
                             return text ? Parse(*text, path) : nullptr;
                         });
}

}  // namespace Stage
