/*
 * Sends each request for an asset, scene or release to one of two back ends, looking at the shared
 * Mode afresh on every load. In resource mode asset paths reach the engine's store as written; in
 * bundle mode they are first split by GetBundleNameAndResNameByResPath and both names go to
 * SAssetBundleManager. No path or asset is remembered here, so an unload finds what a load fetched
 * only because both split the same path by the same rule. The unloads go to the bundle manager
 * without consulting Mode.
 */
#include "framework/resources/SResources.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Application.h"
#include "framework/resources/SAssetBundleManager.h"

namespace TrellEngine {
namespace {

std::string ToLower(std::string text) {
    // Works byte by byte. The lambda takes unsigned char because std::tolower is undefined for
    // negative values, which a plain char of 0x80 or above can be.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

Stage::AssetPtr SResources::Load(const std::string& resPath) {
    switch (Mode) {
        case LoadMode::Resources:
            return Stage::Engine::Current().Resources().Load(resPath);
        case LoadMode::Assetbundle:
            return LoadFromBundle(resPath);
    }
    // Reached only when Mode holds a value that neither case names.
    return nullptr;
}

std::vector<Stage::AssetPtr> SResources::LoadAll(const std::string& resPath) {
    switch (Mode) {
        case LoadMode::Resources:
            return Stage::Engine::Current().Resources().LoadAll(resPath);
        case LoadMode::Assetbundle:
            return LoadAllFromBundle(resPath);
    }
    return {};
}

void SResources::GetBundleNameAndResNameByResPath(const std::string& resPath, std::string& bundleName,
                                                  std::string& resName) {
    // Lowering comes before the split, so both names are lower case: "UI/Panels/Main" gives bundle
    // "ui.panels" and asset "main".
    const std::string lower = ToLower(resPath);
    const std::size_t lastSlash = lower.rfind('/');
    if (lastSlash == std::string::npos) {
        // The caller's string may still hold an earlier name, so it is emptied here; UnLoadAsset
        // relies on that to skip paths without a folder.
        bundleName.clear();
        resName = lower;
        return;
    }
    resName = lower.substr(lastSlash + 1);
    bundleName = lower.substr(0, lastSlash);
    std::replace(bundleName.begin(), bundleName.end(), '/', '.');
}

Stage::AssetPtr SResources::LoadFromBundle(const std::string& resPath) {
    if (resPath.empty()) {
        Log::Error("SResources Load Method resPath Is Null...");
        return nullptr;
    }
    std::string bundleName, resName;
    GetBundleNameAndResNameByResPath(resPath, bundleName, resName);
    return SAssetBundleManager::LoadAsset(bundleName, resName);
}

std::vector<Stage::AssetPtr> SResources::LoadAllFromBundle(const std::string& resPath) {
    if (resPath.empty()) {
        Log::Error("SResources LoadAll Method resPath Is Null...");
        return {};
    }
    std::string bundleName, resName;
    GetBundleNameAndResNameByResPath(resPath, bundleName, resName);
    // The manager is asked by bundle name alone, so "ui/main" and "ui/other" both request
    // everything in "ui".
    return SAssetBundleManager::LoadAllAssets(bundleName);
}

std::shared_ptr<Stage::Shader> SResources::LoadShader(const std::string& shaderPath) {
    // Every lookup needs the registry: it also teaches the store to read ".shader" files.
    Stage::ShaderRegistry& registry = Stage::Engine::Current().Module<Stage::ShaderRegistry>();
    const Stage::PlatformKind platform = Stage::Application::Platform();
    // The mobile branch goes through the typed Load and so follows Mode: "Unlit/Color" becomes
    // "Shader/Unlit/Color", which in bundle mode means asset "color" in bundle "shader.unlit". The
    // registry lookup below takes the name unchanged.
    if (platform == Stage::PlatformKind::Android || platform == Stage::PlatformKind::IPhonePlayer)
        return Load<Stage::Shader>("Shader/" + shaderPath);
    return registry.Find(shaderPath);
}

bool SResources::LoadScene(const std::string& resPath, Stage::SceneLoadMode mode) {
    std::string bundleName, resName;
    GetBundleNameAndResNameByResPath(resPath, bundleName, resName);
    switch (Mode) {
        case LoadMode::Resources:
            return Stage::Engine::Current().LoadScene(resName, mode);
        case LoadMode::Assetbundle:
            return SAssetBundleManager::LoadSceneAsset(bundleName, resName, mode);
    }
    return false;
}

void SResources::UnLoadAsset(const std::string& resPath) {
    if (resPath.empty()) return;
    std::string bundleName, resName;
    GetBundleNameAndResNameByResPath(resPath, bundleName, resName);
    // The loaded check wants the bundle name with ".ld" appended, while the release takes the bare
    // name.
    if (!bundleName.empty() && SAssetBundleManager::IsLoadAssetBundle(bundleName + ".ld"))
        SAssetBundleManager::UnLoadAssetBundleRes(bundleName, resName);
}

void SResources::UnLoadAsset(const std::vector<Stage::AssetPtr>& objs) {
    SAssetBundleManager::UnLoadAsset(objs);
}

void SResources::UnLoadAllAssetBundle() {
    SAssetBundleManager::UnLoadAllAssetBundle();
}

}  // namespace TrellEngine
