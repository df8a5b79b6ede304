/*
 * Fills a scene from the scene file whose last path part equals the requested name. PathOf
 * searches the store's scene paths, Populate loads the file found there, and one TreeBuilder
 * builds all its roots before Finish runs once.
 */
#include "engine/assets/ResourceSceneLoader.h"

#include <memory>

#include "engine/assets/ResourceStore.h"
#include "engine/assets/SceneFile.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/Console.h"

namespace Stage {

std::optional<std::string> ResourceSceneLoader::PathOf(const std::string& name) const {
    for (const std::string& path : _store.PathsOfKind(AssetKind::Scene)) {
        const auto slash = path.rfind('/');
        // "Levels/Intro" answers to the name "Intro"; when two folders hold that name, the first
        // in path order wins.
        if ((slash == std::string::npos ? path : path.substr(slash + 1)) == name) return path;
    }
    return std::nullopt;
}

bool ResourceSceneLoader::HasScene(const std::string& name) const {
    return PathOf(name).has_value();
}

bool ResourceSceneLoader::Populate(const std::string& name, Scene&) {
    const std::optional<std::string> path = PathOf(name);
    const auto file =
        path ? std::dynamic_pointer_cast<SceneFile>(_store.Load(*path, AssetKind::Scene)) : nullptr;
    // Covers both an unknown name and a file that did not load.
    if (!file) {
        Console::Error("Scene '" + name + "' could not be read");
        return false;
    }
    // The engine made the scene being filled the active one: new roots land in it.
    TreeBuilder builder("Scene " + file->ResourcePath());
    for (const auto& root : file->Roots()) builder.Build(root, nullptr);
    builder.Finish();
    return true;
}

}  // namespace Stage
