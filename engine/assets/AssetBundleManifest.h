#pragma once
// AssetBundleManifest: the asset a bundle build writes into its manifest bundle, listing every
// bundle of the build and, for each, every bundle it depends on (directly or not). File form
// (".manifest", JSON): { "bundles": { "ui.uimenu.ld": ["sprites.ui.uimenu.ld", ...], ... } }.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace Stage {

class AssetBundleManifest : public Asset {
public:
    /// The manifest's asset name inside its bundle.
    static constexpr const char* AssetName = "AssetBundleManifest";

    AssetBundleManifest(std::string resourcePath, std::map<std::string, std::vector<std::string>> bundles);

    /// Parses a manifest's text; null with the reason in `error` when it is not one.
    static std::shared_ptr<AssetBundleManifest> FromText(std::string resourcePath, const std::string& text,
                                                         std::string& error);
    /// The resource store's loader for ".manifest" files; null (logged) when malformed.
    static AssetPtr FromFile(const std::filesystem::path& file, const std::string& resourcePath);

    /// Every bundle name, in name order.
    std::vector<std::string> GetAllAssetBundles() const;
    /// Every bundle `bundleName` depends on; empty for a bundle the manifest does not list.
    std::vector<std::string> GetAllDependencies(const std::string& bundleName) const;
    /// The file text of this manifest (what FromText reads back).
    std::string ToText() const;

protected:
    void ReleaseContent() override { _bundles.clear(); }

private:
    std::map<std::string, std::vector<std::string>> _bundles;
};

}  // namespace Stage
