/*
 * Holds a composed template's node tree and, when unloaded, shrinks it to its name.
 */
#include "engine/assets/Template.h"

#include <nlohmann/json.hpp>

namespace Stage {

Template::Template(std::string resourcePath, Json root)
    : Asset(std::move(resourcePath), AssetKind::Template), _root(std::make_unique<Json>(std::move(root))) {
    // Throws if the root has no "name".
    SetName(_root->at("name").get<std::string>());
}

Template::~Template() = default;

void Template::ReleaseContent() {
    *_root = Json{{"name", Name()}};
}

}  // namespace Stage
