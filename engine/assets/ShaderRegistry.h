#pragma once
// Shaders by name. A Shader is a named description of how a surface is drawn (blend, lighting);
// the registry knows the engine's built-in ones and every shader described by a ".shader" file of
// the resource store:
//
//   { "name": "Custom/Glow", "blend": "alpha", "lit": false }
//
// "blend" is "opaque" (the default) or "alpha"; "lit" defaults to false; without "name" the
// shader is named by its resource path.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Engine.h"

namespace Stage {

class ResourceStore;

enum class ShaderBlend { Opaque, Alpha };

class Shader : public Asset {
public:
    /// `resourcePath` is empty for a built-in shader.
    Shader(std::string name, ShaderBlend blend, bool lit, std::string resourcePath = {});
    ShaderBlend Blend() const { return _blend; }
    bool Lit() const { return _lit; }

private:
    ShaderBlend _blend;
    bool _lit;
};

class ShaderRegistry : public EngineModule {
public:
    /// Installs the ".shader" loader in the engine's store, then registers the built-in shaders
    /// and every shader file of the store (a name already taken is skipped, with a warning).
    explicit ShaderRegistry(Engine& engine);

    /// Lets `store` load ".shader" files as Shader assets; the loader lives as long as the store.
    static void InstallLoader(ResourceStore& store);
    /// "Mobile/Diffuse" (opaque, lit) and "Legacy Shaders/Transparent/Diffuse" (alpha, lit).
    static std::vector<std::string> BuiltInNames();

    /// The shader of that exact name, or null.
    std::shared_ptr<Shader> Find(const std::string& name) const;
    /// Adds a shader under its name; false (logged) for null or a name already taken.
    bool Register(std::shared_ptr<Shader> shader);
    /// Every registered name, in name order.
    std::vector<std::string> Names() const;

private:
    std::map<std::string, std::shared_ptr<Shader>> _shaders;
};

}  // namespace Stage
