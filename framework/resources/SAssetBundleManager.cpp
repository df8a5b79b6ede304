// SAssetBundleManager, asset level: the cache of handed-out assets and the loads and releases
// the resource facade calls.
#include "framework/resources/SAssetBundleManager.h"

#include <algorithm>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/ResourceStore.h"
#include "framework/log/Log.h"

namespace TrellEngine {
namespace {

const std::string kAssetSuffix = ".ld";

}  // namespace

// Compares whole file names, suffix included, so callers append ".ld" first. The pointer aims into
// the _bundleResHelper vector: adding or erasing any entry can invalidate it, so it must not be
// kept across AddBundleRes or UnLoadBundle.
SAssetBundleObjects* SAssetBundleManager::CacheOf(const std::string& bundleFile) {
    for (auto& [name, objects] : _bundleResHelper)
        if (name == bundleFile) return &objects;
    return nullptr;
}

const SAssetBundleObjects* SAssetBundleManager::CachedObjects(const std::string& bundleFile) {
    return CacheOf(bundleFile);
}

// Files each object under its own Name(), not the name it was requested by, so a later LoadAsset
// hits the cache only if its resName equals that Name() apart from case. Null objects are skipped,
// yet the bundle still gets an entry, even for an empty list.
void SAssetBundleManager::AddBundleRes(const std::string& bundleName,
                                       const std::vector<Stage::AssetPtr>& objs) {
    SAssetBundleObjects* objects = CacheOf(bundleName);
    if (!objects) objects = &_bundleResHelper.emplace_back(bundleName, SAssetBundleObjects{}).second;
    for (const Stage::AssetPtr& obj : objs)
        if (obj) objects->AddResObj(obj->Name(), obj);
}

// Looks in the table first because LoadAssetBundle logs a warning when the bundle is already
// loaded. The result is null when no manifest lists the bundle.
std::shared_ptr<SAssetBundleRelationManager> SAssetBundleManager::TakeOrLoad(const std::string& bundleFile) {
    const auto it = _loadHelper.find(bundleFile);
    return it != _loadHelper.end() ? it->second : LoadAssetBundle(bundleFile);
}

Stage::AssetPtr SAssetBundleManager::LoadAsset(const std::string& bundleName, const std::string& resName) {
    const std::string b = bundleName + kAssetSuffix;
    if (const SAssetBundleObjects* cached = CacheOf(b))
        if (Stage::AssetPtr asset = cached->GetResObj(resName)) return asset;
    const auto entry = TakeOrLoad(b);
    // An entry can exist although its bundle did not load, so both the entry and ResLoader are
    // tested before use.
    if (!entry || !entry->AssetBundleLoader->ResLoader) return nullptr;
    Stage::AssetPtr asset = entry->AssetBundleLoader->ResLoader->LoadAsset(resName);
    if (!asset) return nullptr;
    AddBundleRes(b, {asset});
    return asset;
}

std::vector<Stage::AssetPtr> SAssetBundleManager::LoadAllAssets(const std::string& bundleName) {
    // Accepts the name with or without suffix: "ui" and "ui.ld" both become "ui.ld". LoadAsset
    // does not do this and would turn "ui.ld" into "ui.ld.ld".
    const std::string b = bundleName.ends_with(kAssetSuffix) ? bundleName : bundleName + kAssetSuffix;
    if (const SAssetBundleObjects* cached = CacheOf(b)) return cached->GetAllResObjs();
    const auto entry = TakeOrLoad(b);
    if (!entry || !entry->AssetBundleLoader->ResLoader) return {};
    std::vector<Stage::AssetPtr> all = entry->AssetBundleLoader->ResLoader->LoadAllAssets();
    AddBundleRes(b, all);
    return all;
}

// The result comes from the engine alone; a bundle that could not be loaded shows up here just as
// a warning in the log. UnLoadBundle appends ".ld" to its argument, so it cannot be used to name a
// scene bundle.
bool SAssetBundleManager::LoadSceneAsset(const std::string& bundleName, const std::string& resName,
                                         Stage::SceneLoadMode mode) {
    const std::string b = bundleName + ".u3d";
    if (!IsLoadAssetBundle(b)) LoadAssetBundle(b);
    return Stage::Engine::Current().LoadScene(resName, mode);
}

void SAssetBundleManager::LoadAssetAnync(const std::string& bundleName, const std::string& resName,
                                         AssetCallback loadingCallBack) {
    if (!loadingCallBack) return;
    const std::string b = bundleName + kAssetSuffix;
    // A cache hit does not end the call, so the callback must accept two final reports for one
    // request. The cached pointer is not used after the callback, which may itself change the
    // cache.
    if (const SAssetBundleObjects* cached = CacheOf(b))
        if (Stage::AssetPtr asset = cached->GetResObj(resName)) loadingCallBack(asset, 1.0f);
    const auto entry = TakeOrLoad(b);
    if (!entry || !entry->AssetBundleLoader->ResLoader) return;
    Instance()->StartRoutine(entry->AssetBundleLoader->ResLoader->LoadAssetAsync(
        resName, [b, loadingCallBack](Stage::AssetPtr asset, float progress) {
            loadingCallBack(asset, progress);
            if (progress >= 1.0f) AddBundleRes(b, {asset});
        }));
}

void SAssetBundleManager::LoadAllAssetsAsync(const std::string& bundleName,
                                             AllAssetsCallback loadingCallBack) {
    if (!loadingCallBack) return;
    const std::string b = bundleName.ends_with(kAssetSuffix) ? bundleName : bundleName + kAssetSuffix;
    // Reports what is cached so far, which may be part of the bundle, before the full load starts.
    if (const SAssetBundleObjects* cached = CacheOf(b)) loadingCallBack(cached->GetAllResObjs(), 1.0f);
    const auto entry = TakeOrLoad(b);
    if (!entry || !entry->AssetBundleLoader->ResLoader) return;
    Instance()->StartRoutine(entry->AssetBundleLoader->ResLoader->LoadAllAssetAsync(
        [b, loadingCallBack](std::vector<Stage::AssetPtr> assets, float progress) {
            loadingCallBack(assets, progress);
            if (progress >= 1.0f) AddBundleRes(b, assets);
        }));
}

void SAssetBundleManager::UnLoadAsset(const std::vector<Stage::AssetPtr>& objs) {
    for (auto& [bundleFile, objects] : _bundleResHelper) {
        for (const Stage::AssetPtr& obj : objs) {
            if (!obj) continue;
            const Stage::AssetPtr cached = objects.GetResObj(obj->Name());
            if (!cached) continue;
            Log::Error("UnLoadAsset:" + cached->ToString() + " --- " + obj->ToString());
            // Two bundles may hold different assets with the same name, so a name match is not
            // enough. The search goes on until the very same object is found.
            if (cached != obj) continue;
            objects.ReleaseResObj(obj->Name());
            // The last asset takes its bundle with it. Cache keys carry the suffix and
            // UnLoadBundle appends it again, so "ui.ld" is cut to "ui" here. The cut name is a
            // copy, which stays valid while UnLoadBundle erases the entry that bundleFile refers
            // to.
            if (objects.ResCount() == 0)
                UnLoadBundle(bundleFile.substr(0, bundleFile.size() - kAssetSuffix.size()));
            return;  // the cache may have changed under the loops
        }
    }
}

void SAssetBundleManager::UnLoadAssetBundleRes(const std::string& bundleName, const std::string& resName) {
    SAssetBundleObjects* objects = CacheOf(bundleName + kAssetSuffix);
    if (!objects) return;
    objects->ReleaseResObj(resName);
    // UnLoadBundle erases the cache entry, so objects must not be touched after this.
    if (objects->ResCount() == 0) UnLoadBundle(bundleName);
}

void SAssetBundleManager::UnLoadAllAssetBundle() {
    if (_bundleResHelper.empty()) return;
    // Disposes explicitly because LoadedBundle hands out shared entries, and a caller still
    // holding one would keep its loader alive after the table is cleared.
    for (auto& [name, entry] : _loadHelper) entry->AssetBundleLoader->Dispose();
    _loadHelper.clear();
    _bundleResHelper.clear();
    // Both manifest tables go together. If _manifestDict kept its loaders, LoadManifestAsset would
    // return early and not register their bundles again. Until a manifest is reloaded,
    // LoadAssetBundle finds nothing listed.
    if (SAssetBundleManager* live = _instance.Get()) live->_manifestHelper.clear();
    _manifestDict.clear();
    if (Stage::Engine::Exists()) Stage::Engine::Current().Resources().UnloadUnused();
}

}  // namespace TrellEngine
