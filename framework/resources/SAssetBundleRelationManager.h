#pragma once
// SAssetBundleRelationManager: a loaded bundle's entry in the bundle manager's table: its loader,
// the bundles it depends on, and one name per loaded bundle that needs it. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "framework/resources/SAssetBundleLoader.h"

namespace TrellEngine {

class SAssetBundleRelationManager {
public:
    explicit SAssetBundleRelationManager(std::string bundleName);

    std::string BundleName;
    std::unique_ptr<SAssetBundleLoader> AssetBundleLoader;
    std::vector<std::string> ReferBundleList;
    bool IsBundleLoadFinish = false;

    void SetDependences(const std::vector<std::string>& depences);
    void AddReference(const std::string& bundleName);
    /// Removes the first `bundleName`; when no names remain, unloads the bundle and says true.
    bool RemoveReference(const std::string& bundleName);
    /// Removes the first `bundleName` and nothing else.
    void DropReference(const std::string& bundleName);
    const std::vector<std::string>& GerReference() const { return ReferBundleList; }
    const std::vector<std::string>& GetDependence() const { return _depedenceBundle_List; }
    void BundleFinish(const std::string& name);

private:
    std::vector<std::string> _depedenceBundle_List;
};

}  // namespace TrellEngine
