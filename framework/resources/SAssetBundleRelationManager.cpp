/*
 * Ties one bundle's file loader to the names of the bundles that need it. AddReference adds one
 * name per call, and RemoveReference disposes the loader once no name is left. Erasing the entry
 * from the manager's table is up to the caller.
 */
#include "framework/resources/SAssetBundleRelationManager.h"

#include <algorithm>

namespace TrellEngine {

SAssetBundleRelationManager::SAssetBundleRelationManager(std::string bundleName)
    : BundleName(std::move(bundleName)),
      AssetBundleLoader(std::make_unique<SAssetBundleLoader>(BundleName)) {}

void SAssetBundleRelationManager::SetDependences(const std::vector<std::string>& depences) {
    _depedenceBundle_List.insert(_depedenceBundle_List.end(), depences.begin(), depences.end());
}

void SAssetBundleRelationManager::AddReference(const std::string& bundleName) {
    ReferBundleList.push_back(bundleName);
}

void SAssetBundleRelationManager::DropReference(const std::string& bundleName) {
    const auto it = std::find(ReferBundleList.begin(), ReferBundleList.end(), bundleName);
    // One occurrence goes per call, so a name added twice must be dropped twice; an unlisted name
    // changes nothing.
    if (it != ReferBundleList.end()) ReferBundleList.erase(it);
}

bool SAssetBundleRelationManager::RemoveReference(const std::string& bundleName) {
    DropReference(bundleName);
    if (!ReferBundleList.empty()) return false;
    AssetBundleLoader->Dispose();
    return true;
}

void SAssetBundleRelationManager::BundleFinish(const std::string&) {
    IsBundleLoadFinish = true;
}

}  // namespace TrellEngine
