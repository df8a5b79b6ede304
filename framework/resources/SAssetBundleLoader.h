#pragma once
// SAssetBundleLoader: finds and loads one bundle file: from the folder of downloaded bundles
// when the file is there, otherwise from the streaming-assets platform folder, each below the
// subfolder of the manifest that lists the bundle. Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/routine/Routine.h"
#include "framework/resources/KAssetBundleResLoader.h"

namespace TrellEngine {

class SAssetBundleLoader {
public:
    using ProgressCallback = std::function<void(const std::string& bundleName, float progress)>;

    explicit SAssetBundleLoader(std::string bundleName);
    SAssetBundleLoader(const SAssetBundleLoader&) = delete;
    SAssetBundleLoader& operator=(const SAssetBundleLoader&) = delete;

    std::string BundleName;
    std::string BundlePersistentDataPath;
    std::string BundleStreamingAssetsDataPath;
    /// Set once the file is loaded; empty before and after disposal.
    std::shared_ptr<KAssetBundleResLoader> ResLoader;

    /// Loads the file now; null with "bundle file is not exist == " and the name when it fails.
    std::shared_ptr<Stage::AssetBundle> LoadAssetBundle();
    /// A routine that loads the file over the next frames, reporting `loadProgress(name,
    /// progress)` once at the start and once more when it is loaded.
    Stage::Routine LoadAssetBundleAsync(ProgressCallback loadProgress);
    void Dispose();
    void Debugger();

    /// `a` / `b` / `c`, a separator only where needed, an empty part skipped.
    static std::string JoinPath(const std::string& a, const std::string& b, const std::string& c);

private:
    std::shared_ptr<const int> _life = std::make_shared<const int>(0);  // expires with the loader
};

}  // namespace TrellEngine
