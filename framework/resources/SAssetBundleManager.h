#pragma once
// SAssetBundleManager: the asset-bundle side of the resource facade. It loads bundles (with
// every bundle their manifest says they need) from the folder of downloaded bundles or the
// streaming-assets platform folder, hands out their assets, keeps each handed-out asset in a
// per-bundle cache, counts which loaded bundles need a dependency, and unloads a bundle when the
// last of its cached assets is released. Bundle names come without suffix from the facade; ".ld"
// (assets) or ".u3d" (scenes) is appended here.
//
// A singleton component made on first use; at creation it loads the manifest named after the
// platform folder. Its tables are static as the facade is; when the manager ends, everything it
// loaded is unloaded with its objects and the tables are emptied, so nothing outlives the engine.
// Asynchronous loads are routines on the manager and report on the main thread.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineScoped.h"
#include "framework/resources/SAssetBundleManifestLoader.h"
#include "framework/resources/SAssetBundleObjects.h"
#include "framework/resources/SAssetBundleRelationManager.h"
#include "framework/singleton/StageSingleton.h"

namespace TrellEngine {

class SAssetBundleManager : public StageSingleton<SAssetBundleManager> {
public:
    using AssetCallback = std::function<void(Stage::AssetPtr asset, float progress)>;
    using AllAssetsCallback = std::function<void(std::vector<Stage::AssetPtr> assets, float progress)>;

    /// The folder of downloaded bundles; set at creation to SPathTools::GetAppFilePath() unless
    /// it was set before.
    static inline Stage::EngineScoped<std::string> AssetBundlePath;
    /// The manifest loaded at creation: the platform folder name.
    std::string ResManifestName;

    // --- assets -----------------------------------------------------------------------------
    /// The cached asset, or the asset newly loaded from bundleName + ".ld"; null when the bundle
    /// is not listed, its file is missing or it does not hold the asset.
    static Stage::AssetPtr LoadAsset(const std::string& bundleName, const std::string& resName);
    template <class T>
    static std::shared_ptr<T> LoadAsset(const std::string& bundleName, const std::string& resName) {
        return std::dynamic_pointer_cast<T>(LoadAsset(bundleName, resName));
    }
    /// What is cached for the bundle when anything is; otherwise every asset of it, cached.
    static std::vector<Stage::AssetPtr> LoadAllAssets(const std::string& bundleName);
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAllAssets(const std::string& bundleName) {
        std::vector<std::shared_ptr<T>> out;
        for (const Stage::AssetPtr& asset : LoadAllAssets(bundleName))
            if (auto typed = std::dynamic_pointer_cast<T>(asset)) out.push_back(std::move(typed));
        return out;
    }
    /// Loads bundleName + ".u3d" unless loaded, then has the engine load the scene `resName` at
    /// the end of the frame. False when the engine has no such scene.
    static bool LoadSceneAsset(const std::string& bundleName, const std::string& resName,
                               Stage::SceneLoadMode mode);
    /// A cached asset is reported at once with 1.0; in any case the asynchronous load reports
    /// (nothing, its progress) and then (the asset, 1.0), and caches the asset.
    static void LoadAssetAnync(const std::string& bundleName, const std::string& resName,
                               AssetCallback loadingCallBack);
    template <class T>
    static void LoadAssetAnync(const std::string& bundleName, const std::string& resName,
                               std::function<void(std::shared_ptr<T>, float)> loadingCallBack) {
        if (!loadingCallBack) return;
        LoadAssetAnync(bundleName, resName, [loadingCallBack](Stage::AssetPtr asset, float progress) {
            loadingCallBack(std::dynamic_pointer_cast<T>(asset), progress);
        });
    }
    static void LoadAllAssetsAsync(const std::string& bundleName, AllAssetsCallback loadingCallBack);

    /// Releases the first of `objs` that is cached, unloading its bundle when that was its last.
    static void UnLoadAsset(const std::vector<Stage::AssetPtr>& objs);
    /// Releases one asset by name, unloading its bundle when that was its last.
    static void UnLoadAssetBundleRes(const std::string& bundleName, const std::string& resName);
    /// Unloads every bundle with its objects and forgets every table; nothing when nothing is
    /// cached.
    static void UnLoadAllAssetBundle();

    // --- bundles ----------------------------------------------------------------------------
    static void SetAssetBundlePath(const std::string& path);
    /// Loads a manifest once and registers the bundles it lists.
    static std::shared_ptr<SAssetBundleManifestLoader> LoadManifestAsset(const std::string& resPath);
    /// The subfolder of the manifest that lists the bundle, or empty.
    static std::string GetManifestAssetResPath(const std::string& bundleName);
    static bool IsLoadAssetBundle(const std::string& bundleName);
    /// Loads a bundle (file name with suffix) and its dependencies; its entry, or null when no
    /// manifest lists it.
    static std::shared_ptr<SAssetBundleRelationManager> LoadAssetBundle(const std::string& bundleName);
    /// Unloads bundleName + ".ld" and releases its dependencies.
    static void UnLoadBundle(const std::string& bundleName);
    /// Not used by the framework: does nothing.
    void LoadAssetBundleAsync(const std::string& bundleName, std::function<void()> callback);

    /// The loaded bundle's entry, or null (for tests and tools).
    static std::shared_ptr<SAssetBundleRelationManager> LoadedBundle(const std::string& bundleName);
    /// The cached assets of a bundle file, or null.
    static const SAssetBundleObjects* CachedObjects(const std::string& bundleFile);

protected:
    void OnSetUp() override;
    void OnTearDown() override;

private:
    static void AddBundleRes(const std::string& bundleName, const std::vector<Stage::AssetPtr>& objs);
    static void LoadAssetBundleDependences(const std::string& bundleName, const std::string& refName);
    /// The entry of a loaded bundle, loading it (with its dependencies) when it is not.
    static std::shared_ptr<SAssetBundleRelationManager> TakeOrLoad(const std::string& bundleFile);
    static SAssetBundleObjects* CacheOf(const std::string& bundleFile);
    static void ForgetEverything();

    using Cache = std::vector<std::pair<std::string, SAssetBundleObjects>>;  // in insertion order
    static inline Stage::EngineScoped<Cache> _bundleResHelper;
    static inline Stage::EngineScoped<std::map<std::string, std::shared_ptr<SAssetBundleManifestLoader>>>
        _manifestDict;
    static inline Stage::EngineScoped<std::map<std::string, std::shared_ptr<SAssetBundleRelationManager>>>
        _loadHelper;
    std::map<std::string, std::shared_ptr<SAssetBundleManifestLoader>> _manifestHelper;
};

}  // namespace TrellEngine
