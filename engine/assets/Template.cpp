/*
 * Keeps the composed root node and names the asset after its "name".
 */
#include "engine/assets/Template.h"

namespace Stage {

Template::Template(std::string resourcePath, Json root)
    : Asset(std::move(resourcePath), AssetKind::Template), _root(std::move(root)) {
    SetName(_root.at("name").get<std::string>());
}

}  // namespace Stage
