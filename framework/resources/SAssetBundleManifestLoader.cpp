/*
 * Loads a manifest bundle in the constructor and copies the names it lists into tables of its own,
 * from which the getters answer without asking the asset again. Bundle and dependency names pass
 * the same check before they are stored, so readers of the tables get only names that passed. When
 * the bundle or its manifest asset cannot be loaded, the tables stay empty and the object is still
 * usable.
 */
#include "framework/resources/SAssetBundleManifestLoader.h"

#include "engine/assets/BundleFormat.h"
#include "framework/log/Log.h"

namespace TrellEngine {

SAssetBundleManifestLoader::SAssetBundleManifestLoader(const std::string& resPath) {
    Log::Critical("SAssetBundleManifestLoader: " + resPath);
    const std::size_t slash = resPath.find('/');
    // "main/ui" gives "main"; "main" alone gives an empty path.
    ManifestPath = slash == std::string::npos ? std::string() : resPath.substr(0, slash);
    _bundleLoader = std::make_unique<SAssetBundleLoader>(resPath);
    if (auto bundle = _bundleLoader->LoadAssetBundle())
        _assetManifest = bundle->LoadAsset<Stage::AssetBundleManifest>(Stage::AssetBundleManifest::AssetName);
    if (!_assetManifest) return;
    auto plain = [&resPath](const std::string& name) {
        if (Stage::BundleFormat::IsPlainBundleName(name)) return true;
        Log::Warning("SAssetBundleManifestLoader: " + resPath + " lists \"" + name.substr(0, 300) +
                     "\", which is not a bundle file name; left out");
        return false;
    };
    for (const std::string& name : _assetManifest->GetAllAssetBundles()) {
        if (!plain(name)) continue;
        _bundles.push_back(name);
        // Taking the reference creates the entry even when the bundle has no dependencies.
        std::vector<std::string>& dependencies = _dependencies[name];
        for (const std::string& dependency : _assetManifest->GetAllDependencies(name))
            if (plain(dependency)) dependencies.push_back(dependency);
    }
}

std::vector<std::string> SAssetBundleManifestLoader::GetAllAssetBundles() const {
    return _bundles;
}

// An unknown name gives the same empty list as a bundle without dependencies.
std::vector<std::string> SAssetBundleManifestLoader::GetAllDependencies(const std::string& bundleName) const {
    const auto it = _dependencies.find(bundleName);
    return it == _dependencies.end() ? std::vector<std::string>{} : it->second;
}

void SAssetBundleManifestLoader::Debugger() const {
    for (const std::string& name : GetAllAssetBundles())
        Log::Critical("AssetBundle contian asset name == " + name);
}

}  // namespace TrellEngine
