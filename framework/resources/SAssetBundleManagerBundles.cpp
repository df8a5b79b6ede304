// SAssetBundleManager, bundle level: manifests, loading bundles with their dependencies, the
// counts of who needs a dependency, and unloading.
#include <algorithm>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/ResourceStore.h"
#include "engine/core/Application.h"
#include "framework/log/Log.h"
#include "framework/resources/SAssetBundleManager.h"
#include "framework/resources/SPathTools.h"

namespace TrellEngine {

// The base set-up runs before _instance is compared. A path set earlier through SetAssetBundlePath
// is kept, and the manifest loads last, once the path and the platform name are known.
void SAssetBundleManager::OnSetUp() {
    StageSingleton<SAssetBundleManager>::OnSetUp();
    if (_instance.Get() != this) return;  // a second manager goes again at once
    if (AssetBundlePath.empty()) AssetBundlePath = SPathTools::GetAppFilePath();
    ResManifestName = SPathTools::GetPlatformFolderName(Stage::Application::Platform()).value_or("");
    LoadManifestAsset(ResManifestName);
}

// The tables are static, so a surplus manager must not get past the first check, or it would empty
// those of the live one. ForgetEverything is needed as well because UnLoadAllAssetBundle does
// nothing while no asset is cached, though bundles may still be loaded.
void SAssetBundleManager::OnTearDown() {
    if (_instance.Get() != this) return;
    UnLoadAllAssetBundle();
    ForgetEverything();
    Stage::AssetBundle::UnloadAllAssetBundles(true);
}

void SAssetBundleManager::ForgetEverything() {
    // Callers may still hold these shared entries, so clearing the table alone might not unload
    // the bundles; each loader is disposed first.
    for (auto& [name, entry] : _loadHelper) entry->AssetBundleLoader->Dispose();
    _loadHelper.clear();
    _bundleResHelper.clear();
    _manifestDict.clear();
    // This table belongs to the manager object and shares the manifest loaders with _manifestDict,
    // so both must be cleared to let them go.
    if (SAssetBundleManager* live = _instance.Get()) live->_manifestHelper.clear();
}

void SAssetBundleManager::SetAssetBundlePath(const std::string& path) {
    if (path.empty()) return;
    AssetBundlePath = path;
    Log::Debug("AssetBundle Path: " + path);
}

std::shared_ptr<SAssetBundleManifestLoader> SAssetBundleManager::LoadManifestAsset(
    const std::string& resPath) {
    // A loader is stored even when its manifest could not be loaded, so a repeated call returns
    // that empty one and does not try again.
    if (const auto it = _manifestDict.find(resPath); it != _manifestDict.end()) return it->second;
    auto loader = std::make_shared<SAssetBundleManifestLoader>(resPath);
    auto& helper = Instance()->_manifestHelper;
    for (const std::string& bundle : loader->GetAllAssetBundles()) {
        // One manifest per bundle: the first that listed it keeps it.
        if (!helper.emplace(bundle, loader).second)
            Log::Warning(bundle + " is listed by another loaded manifest already; " + resPath +
                         " does not list it");
    }
    _manifestDict[resPath] = loader;
    return loader;
}

// Reads _instance directly, so asking creates no manager. The result is empty without a manager,
// for an unlisted bundle, and for a manifest whose path had no slash.
std::string SAssetBundleManager::GetManifestAssetResPath(const std::string& bundleName) {
    SAssetBundleManager* live = _instance.Get();
    if (!live) return {};
    const auto it = live->_manifestHelper.find(bundleName);
    return it == live->_manifestHelper.end() ? std::string() : it->second->ManifestPath;
}

// Expects the file name with its suffix. A bundle loaded only as a dependency counts too.
bool SAssetBundleManager::IsLoadAssetBundle(const std::string& bundleName) {
    return _loadHelper.count(bundleName) != 0;
}

std::shared_ptr<SAssetBundleRelationManager> SAssetBundleManager::LoadedBundle(
    const std::string& bundleName) {
    const auto it = _loadHelper.find(bundleName);
    return it == _loadHelper.end() ? nullptr : it->second;
}

std::shared_ptr<SAssetBundleRelationManager> SAssetBundleManager::LoadAssetBundle(
    const std::string& bundleName) {
    auto& helper = Instance()->_manifestHelper;
    const auto manifest = helper.find(bundleName);
    if (manifest == helper.end()) {
        Log::Warning(bundleName + " ManifestAsset Is Not Load...");
        return nullptr;
    }
    if (const auto loaded = LoadedBundle(bundleName)) {
        Log::Warning("SAssetBundleRelationManager have contain bundle name == " + bundleName);
        return loaded;
    }
    auto entry = std::make_shared<SAssetBundleRelationManager>(bundleName);
    // Registered before the dependencies load, so a dependency list that names this bundle itself
    // finds the entry and does not load the file a second time.
    _loadHelper[bundleName] = entry;
    const std::vector<std::string> dependencies = manifest->second->GetAllDependencies(bundleName);
    entry->SetDependences(dependencies);
    // Dependencies load before the bundle itself, and each records who needs it: if a.ld and b.ld
    // both list c.ld, its ReferBundleList becomes [a.ld, b.ld] and its file is loaded once.
    for (const std::string& dependency : dependencies) LoadAssetBundleDependences(dependency, bundleName);
    entry->AssetBundleLoader->LoadAssetBundle();
    return entry;
}

// Loads this one file only; it does not look up further dependencies, so the caller's list has to
// name them all.
void SAssetBundleManager::LoadAssetBundleDependences(const std::string& bundleName,
                                                     const std::string& refName) {
    if (const auto loaded = LoadedBundle(bundleName)) {
        loaded->AddReference(refName);
        return;
    }
    auto entry = std::make_shared<SAssetBundleRelationManager>(bundleName);
    entry->AddReference(refName);
    _loadHelper[bundleName] = entry;
    entry->AssetBundleLoader->LoadAssetBundle();
}

void SAssetBundleManager::UnLoadBundle(const std::string& bundleName) {
    if (_bundleResHelper.empty()) return;
    const std::string b = bundleName + ".ld";
    const auto own = LoadedBundle(b);
    if (!own) return;
    std::vector<std::string> dependencies;
    if (SAssetBundleManager* live = _instance.Get())
        if (const auto it = live->_manifestHelper.find(b); it != live->_manifestHelper.end())
            dependencies = it->second->GetAllDependencies(b);
    // Takes b off each dependency's list. If c.ld has no cached assets and is needed by [a.ld,
    // b.ld], unloading a leaves [b.ld] and c.ld stays; unloading b then empties the list,
    // RemoveReference disposes the loader and the entry is erased here.
    for (const std::string& dependency : dependencies) {
        const auto entry = LoadedBundle(dependency);
        if (!entry) continue;
        // A dependency that still hands out assets of its own stays, until its own last goes.
        if (const SAssetBundleObjects* assets = CacheOf(dependency); assets && assets->ResCount() > 0) {
            entry->DropReference(b);
            continue;
        }
        entry->RemoveReference(b);
        if (entry->ReferBundleList.empty()) _loadHelper.erase(dependency);
    }
    // Still needed by a loaded dependent: it stays loaded as a dependency only.
    if (own->ReferBundleList.empty()) {
        own->AssetBundleLoader->Dispose();
        _loadHelper.erase(b);
    }
    // The cache goes even when the bundle stays loaded for a dependent, and it goes before
    // UnloadUnused so that it no longer holds the assets by then.
    const auto cached = std::find_if(_bundleResHelper.begin(), _bundleResHelper.end(),
                                     [&b](const auto& entry) { return entry.first == b; });
    if (cached != _bundleResHelper.end()) {
        cached->second.ReleaseAllResObj();
        _bundleResHelper.erase(cached);
    }
    if (Stage::Engine::Exists()) Stage::Engine::Current().Resources().UnloadUnused();
}

void SAssetBundleManager::LoadAssetBundleAsync(const std::string&, std::function<void()>) {}

}  // namespace TrellEngine
