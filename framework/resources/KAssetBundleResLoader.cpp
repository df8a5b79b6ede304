/*
 * Serves assets from one bundle, at once or through routines. The asynchronous methods create the
 * request before the routine exists and give the routine its own share of it, so the routine never
 * touches the loader. After Dispose the bundle pointer is null, and each method checks for that
 * before using it.
 */
#include "framework/resources/KAssetBundleResLoader.h"

#include "framework/log/Log.h"

namespace TrellEngine {
namespace {

// Arguments by value: the routine outlives the call that starts it.
Stage::Routine LoadOne(std::shared_ptr<Stage::AssetBundleRequest> request,
                       KAssetBundleResLoader::AssetCallback callback) {
    callback(nullptr, request->Progress());
    // The routine keeps `request` besides the converted pointer it awaits, because the result is
    // read from it afterwards.
    co_await std::shared_ptr<Stage::AsyncOperation>(request);
    callback(request->Asset(), request->Progress());
}

Stage::Routine LoadEvery(std::shared_ptr<Stage::AssetBundleRequest> request,
                         KAssetBundleResLoader::AllAssetsCallback callback) {
    callback({}, request->Progress());
    co_await std::shared_ptr<Stage::AsyncOperation>(request);
    callback(request->AllAssets(), request->Progress());
}

// Gives callers a routine they can run like the others when there is nothing to wait for.
Stage::Routine Nothing() {
    co_return;
}

}  // namespace

Stage::AssetPtr KAssetBundleResLoader::LoadAsset(const std::string& resName) {
    // A name the bundle lacks and a load that returns null both fall through to the same warning.
    if (_assetBundle && _assetBundle->Contains(resName))
        if (Stage::AssetPtr asset = _assetBundle->LoadAsset(resName)) return asset;
    Log::Warning("res not contain");
    return nullptr;
}

std::vector<Stage::AssetPtr> KAssetBundleResLoader::LoadAllAssets() {
    if (!_assetBundle) {
        Log::Warning("res not contain");
        return {};
    }
    return _assetBundle->LoadAllAssets();
}

Stage::Routine KAssetBundleResLoader::LoadAssetAsync(const std::string& resName, AssetCallback callback) {
    auto request = _assetBundle ? _assetBundle->LoadAssetAsync(resName) : nullptr;
    // The callback is tested here because LoadOne calls it unchecked, and calling an empty
    // std::function throws.
    if (!request || request->IsDone() || !callback) return Nothing();
    return LoadOne(std::move(request), std::move(callback));
}

Stage::Routine KAssetBundleResLoader::LoadAllAssetAsync(AllAssetsCallback callback) {
    auto request = _assetBundle ? _assetBundle->LoadAllAssetsAsync() : nullptr;
    if (!request || request->IsDone() || !callback) return Nothing();
    return LoadEvery(std::move(request), std::move(callback));
}

void KAssetBundleResLoader::Dispose() {
    if (!_assetBundle) return;
    Log::Critical("AssetBundle UnLoad " + _assetBundle->Name());
    _assetBundle->Unload(true);
    // Makes a second Dispose do nothing and lets later loads take the no-bundle path.
    _assetBundle.reset();
}

void KAssetBundleResLoader::Debugger() {
    if (!_assetBundle) return;
    for (const std::string& name : _assetBundle->GetAllAssetNames())
        Log::Critical("AssetBundle contian asset name == " + name);
}

}  // namespace TrellEngine
