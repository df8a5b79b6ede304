#pragma once
// SAssetBundleManifestLoader: one loaded manifest bundle and its "AssetBundleManifest" asset. A
// manifest that cannot be loaded lists no bundles. The manifest is outside input: a bundle or
// dependency name that is not a plain file name (one that could reach outside the bundles folder,
// such as "../x.ld") is left out with a warning. The manifest bundle stays loaded as long as this
// loader exists. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetBundleManifest.h"
#include "framework/resources/SAssetBundleLoader.h"

namespace TrellEngine {

class SAssetBundleManifestLoader {
public:
    /// Logs "SAssetBundleManifestLoader: " and the path, then loads the manifest bundle now.
    explicit SAssetBundleManifestLoader(const std::string& resPath);

    /// The first segment of the resource path when it has a "/", otherwise empty.
    std::string ManifestPath;

    std::vector<std::string> GetAllAssetBundles() const;
    std::vector<std::string> GetAllDependencies(const std::string& bundleName) const;
    /// "AssetBundle contian asset name == " and each bundle name, one critical line each.
    void Debugger() const;

private:
    std::unique_ptr<SAssetBundleLoader> _bundleLoader;
    std::shared_ptr<Stage::AssetBundleManifest> _assetManifest;
    std::vector<std::string> _bundles;                              // plain names, the manifest's order
    std::map<std::string, std::vector<std::string>> _dependencies;  // plain names only
};

}  // namespace TrellEngine
