#pragma once
// TemplateLoader: the resource store's loaders for templates (.tpl) and scene files (.scene).
// It composes each file once at load (bases merged, instances expanded) and guards against
// templates that reach themselves through bases or instances.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"

namespace Stage {

class ResourceStore;
class Template;

class TemplateLoader {
public:
    using Json = nlohmann::ordered_json;

    /// Registers the template and scene file loaders with `store`; they live as long as it.
    static void Install(ResourceStore& store);

    explicit TemplateLoader(ResourceStore& store) : _store(store) {}

    /// A composed Template, or null (logged) for unreadable or invalid JSON, a missing or cyclic
    /// base or instance, or malformed structure.
    AssetPtr LoadTemplate(const std::filesystem::path& file, const std::string& resourcePath);
    /// A composed SceneFile, or null (logged) like a template.
    AssetPtr LoadScene(const std::filesystem::path& file, const std::string& resourcePath);

private:
    /// The template at `path` that `neededBy` names; null (logged) when missing or cyclic.
    std::shared_ptr<const Template> Require(const std::string& path, const std::string& neededBy);
    static std::optional<Json> ReadObject(const std::filesystem::path& file, const std::string& what);

    ResourceStore& _store;
    std::vector<std::string> _loading;  // templates being composed, outermost first
};

}  // namespace Stage
