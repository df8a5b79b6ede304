/*
 * Turns manifest JSON into a sorted map from bundle name to dependency names, answers queries from
 * that map and writes it back as text. FromFile reads the text and logs what is wrong with it,
 * while FromText does the checking and hands its reason back to the caller. The map is complete
 * before the object is built; only ReleaseContent changes it later, and then the queries return
 * empty lists.
 */
#include "engine/assets/AssetBundleManifest.h"

#include <nlohmann/json.hpp>

#include "engine/assets/ResourceStore.h"
#include "engine/core/Console.h"

namespace Stage {

AssetBundleManifest::AssetBundleManifest(std::string resourcePath,
                                         std::map<std::string, std::vector<std::string>> bundles)
    : Asset(std::move(resourcePath), AssetKind::Manifest), _bundles(std::move(bundles)) {}

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::FromText(std::string resourcePath,
                                                                   const std::string& text,
                                                                   std::string& error) {
    // The false argument turns parse exceptions off, so broken text comes back as a discarded
    // value. The contains test below must come before json["bundles"], since indexing a const
    // object with a missing key is undefined.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("bundles") ||
        !json["bundles"].is_object()) {
        error = "a manifest is a JSON object with a \"bundles\" object";
        return nullptr;
    }
    std::map<std::string, std::vector<std::string>> bundles;
    for (const auto& [name, dependencies] : json["bundles"].items()) {
        if (!dependencies.is_array()) {
            error = "the dependencies of " + name + " must be a list of bundle names";
            return nullptr;
        }
        // Indexing creates the entry before any dependency is read, so {"a": []} still lists a,
        // with no dependencies.
        std::vector<std::string>& list = bundles[name];
        for (const auto& dependency : dependencies) {
            if (!dependency.is_string()) {
                error = "the dependencies of " + name + " must be bundle names";
                return nullptr;
            }
            list.push_back(dependency.get<std::string>());
        }
    }
    return std::make_shared<AssetBundleManifest>(std::move(resourcePath), std::move(bundles));
}

AssetPtr AssetBundleManifest::FromFile(const std::filesystem::path& file, const std::string& resourcePath) {
    const std::optional<std::string> text = ResourceStore::ReadFile(file);
    if (!text) return nullptr;
    std::string error;
    auto manifest = FromText(resourcePath, *text, error);
    if (!manifest) Console::Error("Manifest " + file.string() + ": " + error);
    return manifest;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (const auto& [name, dependencies] : _bundles) names.push_back(name);
    return names;
}

// Returns the stored list without following it further, so the manifest text itself must already
// name the indirect dependencies.
std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundleName) const {
    const auto it = _bundles.find(bundleName);
    return it == _bundles.end() ? std::vector<std::string>{} : it->second;
}

std::string AssetBundleManifest::ToText() const {
    nlohmann::ordered_json bundles = nlohmann::ordered_json::object();
    // The sorted map and the insertion-ordered JSON together give equal manifests equal text.
    for (const auto& [name, dependencies] : _bundles) bundles[name] = dependencies;
    return nlohmann::ordered_json{{"bundles", bundles}}.dump(1, '\t') + "\n";
}

}  // namespace Stage
