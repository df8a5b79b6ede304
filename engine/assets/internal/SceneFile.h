#pragma once
// SceneFile: a .scene file, { "roots": [ node or instance, ... ] } in the template format (see
// Template.h), composed at load time like a template.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"

namespace Stage {

class SceneFile : public Asset {
public:
    using Json = nlohmann::ordered_json;

    /// `roots` are composed nodes, in file order.
    SceneFile(std::string resourcePath, std::vector<Json> roots)
        : Asset(std::move(resourcePath), AssetKind::Scene), _roots(std::move(roots)) {}

    const std::vector<Json>& Roots() const { return _roots; }

protected:
    void ReleaseContent() override { _roots.clear(); }

private:
    std::vector<Json> _roots;
};

}  // namespace Stage
