/*
 * Finds a scene file in the store by its last path segment and turns it into live objects. Both
 * public methods share one name look-up, so they agree on which file a name means. Populate loads
 * that file, builds each root through one TreeBuilder and calls Finish last, once all the roots
 * exist.
 */
#include "engine/assets/internal/ResourceSceneLoader.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/assets/ResourceStore.h"
#include "engine/assets/internal/SceneFile.h"
#include "engine/assets/internal/TreeBuilder.h"
#include "engine/core/Console.h"

namespace Stage {

std::optional<std::string> ResourceSceneLoader::PathOf(const std::string& name) const {
    auto lower = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    };
    // The first caseless match is only held back, as an exact one may follow: for "game", the
    // paths "A/Game" and "B/game" give "B/game".
    std::optional<std::string> caseless;
    for (const std::string& path : _store.PathsOfKind(AssetKind::Scene)) {
        const auto slash = path.rfind('/');
        const std::string own = slash == std::string::npos ? path : path.substr(slash + 1);
        if (own == name) return path;
        if (!caseless && lower(own) == lower(name)) caseless = path;
    }
    return caseless;
}

bool ResourceSceneLoader::HasScene(const std::string& name) const {
    return PathOf(name).has_value();
}

bool ResourceSceneLoader::Populate(const std::string& name, Scene&) {
    const std::optional<std::string> path = PathOf(name);
    const auto file =
        path ? std::dynamic_pointer_cast<SceneFile>(_store.Load(*path, AssetKind::Scene)) : nullptr;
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
