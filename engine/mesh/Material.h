#pragma once
// Material: how a mesh's surface looks: a colour and a shader found by name in the engine's
// shader registry. Materials are assets shared by renderers; a renderer that asks for its own
// materials gets copies that only it uses.
//
// ".mat" files are JSON: { "shader": "Mobile/Diffuse", "color": "#rrggbbaa" or [r, g, b, a] }.
// Without "shader" the plain diffuse one is used; an unknown name is an error (logged) and gets
// the plain one too.

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"

namespace Stage {

class ResourceStore;
class Shader;

class Material : public Asset {
public:
    /// A null shader takes the plain diffuse one of the running engine (none without an engine).
    explicit Material(std::shared_ptr<Shader> shader = nullptr, std::string name = {},
                      std::string resourcePath = {});

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    const std::shared_ptr<Shader>& GetShader() const { return _shader; }
    void SetShader(std::shared_ptr<Shader> shader) { _shader = std::move(shader); }
    /// Whether this material draws see-through (its shader blends by alpha).
    bool Transparent() const;
    /// Whether light shades it (unlit shaders draw the flat colour).
    bool Lit() const;

    /// A copy with the same colour and shader, named "<name> (Instance)".
    std::shared_ptr<Material> Copy() const;

    static std::shared_ptr<Material> Parse(const std::string& text, const std::string& resourcePath);
    static void InstallLoader(ResourceStore& store);

private:
    std::shared_ptr<Shader> _shader;
    Color _color = Color::White();
};

/// The shader of that name in the running engine's registry, or null.
std::shared_ptr<Shader> FindShader(const std::string& name);

}  // namespace Stage
