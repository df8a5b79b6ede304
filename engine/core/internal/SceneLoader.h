#pragma once
// SceneLoader: what the engine asks to turn a scene name into objects. The asset layer provides
// the real one (scene files in the resource store); tests may provide their own.

#include <string>

namespace Stage {

class Scene;

class SceneLoader {
public:
    virtual ~SceneLoader() = default;
    virtual bool HasScene(const std::string& name) const = 0;
    /// Builds the scene's root objects; the engine has made `scene` the active scene, so objects
    /// created here land in it. False (and logged) when the scene cannot be built.
    virtual bool Populate(const std::string& name, Scene& scene) = 0;
};

}  // namespace Stage
