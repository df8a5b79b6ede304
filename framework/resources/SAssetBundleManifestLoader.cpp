/*
 * Loads a manifest bundle in the constructor and answers questions about bundle names and
 * dependencies from the manifest asset inside it. If either the bundle or the asset is
 * unavailable, the queries return empty lists, so callers need no separate failure check.
 */
#include "framework/resources/SAssetBundleManifestLoader.h"

#include "framework/log/Log.h"

namespace TrellEngine {

SAssetBundleManifestLoader::SAssetBundleManifestLoader(const std::string& resPath) {
    Log::Critical("SAssetBundleManifestLoader: " + resPath);
    const std::size_t slash = resPath.find('/');
    // "game/Windows" gives "game", while "Windows" without a slash gives an empty path.
    ManifestPath = slash == std::string::npos ? std::string() : resPath.substr(0, slash);
    _bundleLoader = std::make_unique<SAssetBundleLoader>(resPath);
    // The bundle's loader is a member, not a local, so that the bundle stays loaded alongside the
    // manifest taken from it.
    if (auto bundle = _bundleLoader->LoadAssetBundle())
        _assetManifest = bundle->LoadAsset<Stage::AssetBundleManifest>(Stage::AssetBundleManifest::AssetName);
}

std::vector<std::string> SAssetBundleManifestLoader::GetAllAssetBundles() const {
    return _assetManifest ? _assetManifest->GetAllAssetBundles() : std::vector<std::string>{};
}

std::vector<std::string> SAssetBundleManifestLoader::GetAllDependencies(const std::string& bundleName) const {
    return _assetManifest ? _assetManifest->GetAllDependencies(bundleName) : std::vector<std::string>{};
}

void SAssetBundleManifestLoader::Debugger() const {
    for (const std::string& name : GetAllAssetBundles())
        Log::Critical("AssetBundle contian asset name == " + name);
}

}  // namespace TrellEngine
