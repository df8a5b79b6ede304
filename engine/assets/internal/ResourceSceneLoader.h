#pragma once
// ResourceSceneLoader: the engine's scene loader over the resource store. A scene's name is the
// last segment of its resource path ("Scenes/game" is the scene "game"); when two folders hold
// the same name, the first path in path order wins. A name that matches no scene exactly may match
// one whatever the case (bundle look-ups ask in lower case).

#include <optional>
#include <string>

#include "engine/core/internal/SceneLoader.h"

namespace Stage {

class ResourceStore;

class ResourceSceneLoader : public SceneLoader {
public:
    /// `store` must outlive the loader.
    explicit ResourceSceneLoader(ResourceStore& store) : _store(store) {}

    bool HasScene(const std::string& name) const override;
    /// Builds every root of the scene file, then sets them up together: a root's set-up can
    /// already find the other roots.
    bool Populate(const std::string& name, Scene& scene) override;

private:
    std::optional<std::string> PathOf(const std::string& name) const;

    ResourceStore& _store;
};

}  // namespace Stage
