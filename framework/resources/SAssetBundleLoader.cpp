/*
 * Finds a bundle file on disk, loads it and wraps the result in a KAssetBundleResLoader kept in
 * ResLoader. LoadAssetBundle uses the two paths built by the constructor, while
 * LoadAssetBundleAsync searches its folders anew on each call. Assets are reached through
 * ResLoader, which is set only after a successful load; Dispose and Debugger pass through to it
 * and do nothing while it is empty.
 */
#include "framework/resources/SAssetBundleLoader.h"

#include <filesystem>

#include "framework/log/Log.h"
#include "framework/resources/SAssetBundleManager.h"
#include "framework/resources/SPathTools.h"

namespace TrellEngine {
namespace {

// The error-code overload reports an unreadable path as false instead of throwing; a folder of
// that name does not count as a file.
bool FileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// Leaves exactly one separator at the joint: "a" + "b" and "a/" + "/b" both give "a/b". An empty
// path takes the part unchanged.
void Append(std::string& path, const std::string& part) {
    if (part.empty()) return;
    if (!path.empty() && path.back() != '/' && part.front() != '/') path += '/';
    if (!path.empty() && path.back() == '/' && part.front() == '/') path.pop_back();
    path += part;
}

// Arguments by value: the routine outlives the call that starts it. The loader may be destroyed
// meanwhile (its `life` then expires); the routine then only reports.
Stage::Routine LoadFile(SAssetBundleLoader* loader, std::weak_ptr<const int> life, std::string bundleName,
                        std::shared_ptr<Stage::AssetBundleCreateRequest> request,
                        SAssetBundleLoader::ProgressCallback loadProgress) {
    if (loadProgress) loadProgress(bundleName, request->Progress());
    co_await std::shared_ptr<Stage::AsyncOperation>(request);
    if (request->Bundle() && request->Progress() >= 1.0f) {
        // Life is tested before `loader` is touched, since that pointer dangles once the loader is
        // gone. ResLoader is set before the callback, so the callback can already use it.
        if (!life.expired()) loader->ResLoader = std::make_shared<KAssetBundleResLoader>(request->Bundle());
        if (loadProgress) loadProgress(bundleName, request->Progress());
    } else {
        Log::Error("load bundle error == " + bundleName);
    }
}

Stage::Routine Nothing() {
    co_return;
}

}  // namespace

SAssetBundleLoader::SAssetBundleLoader(std::string bundleName) : BundleName(std::move(bundleName)) {
    // Uses the member, as the parameter has been moved from. The paths are fixed here; a later
    // change of AssetBundlePath does not reach them.
    const std::string subfolder = SAssetBundleManager::GetManifestAssetResPath(BundleName);
    BundlePersistentDataPath = JoinPath(SAssetBundleManager::AssetBundlePath, subfolder, BundleName);
    BundleStreamingAssetsDataPath =
        JoinPath(SPathTools::GetPlatformStreamingAssetsPathDataPath(), subfolder, BundleName);
}

std::string SAssetBundleLoader::JoinPath(const std::string& a, const std::string& b, const std::string& c) {
    std::string path = a;
    Append(path, b);
    Append(path, c);
    return path;
}

std::shared_ptr<Stage::AssetBundle> SAssetBundleLoader::LoadAssetBundle() {
    const std::string& path =
        FileExists(BundlePersistentDataPath) ? BundlePersistentDataPath : BundleStreamingAssetsDataPath;
    Log::Critical("AassetBundle File Load : " + path);
    // Checked again because the streaming path was chosen without a test.
    std::shared_ptr<Stage::AssetBundle> bundle =
        FileExists(path) ? Stage::AssetBundle::LoadFromFile(path) : nullptr;
    if (!bundle) {
        Log::Error("bundle file is not exist == " + BundleName);
        return nullptr;
    }
    ResLoader = std::make_shared<KAssetBundleResLoader>(bundle);
    return bundle;
}

Stage::Routine SAssetBundleLoader::LoadAssetBundleAsync(ProgressCallback loadProgress) {
    std::string path = SAssetBundleManager::AssetBundlePath + "/" + BundleName;
    // The first folder that has the file wins; the last one is taken unchecked, leaving a missing
    // file to the load request.
    if (!FileExists(path)) path = SPathTools::GetPlatformPersistentDataPath() + "/" + BundleName;
    if (!FileExists(path)) path = SPathTools::GetPlatformStreamingAssetsPathDataPath() + "/" + BundleName;
    auto request = Stage::AssetBundle::LoadFromFileAsync(path);
    if (!request || request->IsDone()) return Nothing();
    // `_life` is passed as a weak pointer, so a pending routine does not keep it from expiring
    // with the loader.
    return LoadFile(this, _life, BundleName, std::move(request), std::move(loadProgress));
}

void SAssetBundleLoader::Dispose() {
    if (!ResLoader) return;
    ResLoader->Dispose();
    ResLoader.reset();
}

void SAssetBundleLoader::Debugger() {
    if (ResLoader) ResLoader->Debugger();
}

}  // namespace TrellEngine
