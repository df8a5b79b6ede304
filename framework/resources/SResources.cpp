#include "framework/resources/SResources.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Application.h"

namespace TrellEngine {
namespace {

std::string ToLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The bundle manager is not part of this build yet: say so plainly instead of pretending.
void LogBundlesUnavailable(const std::string& bundleFile, const std::string& what) {
    Log::Error("SResources: asset bundles are not available in this build; cannot load " + what +
               " from bundle \"" + bundleFile + "\"");
}

}  // namespace

Stage::AssetPtr SResources::Load(const std::string& resPath) {
    switch (Mode) {
        case LoadMode::Resources:
            return Stage::Engine::Current().Resources().Load(resPath);
        case LoadMode::Assetbundle:
            return LoadFromBundle(resPath);
    }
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
    const std::string lower = ToLower(resPath);
    const std::size_t lastSlash = lower.rfind('/');
    if (lastSlash == std::string::npos) {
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
    LogBundlesUnavailable(bundleName + ".ld", "asset \"" + resName + "\"");
    return nullptr;
}

std::vector<Stage::AssetPtr> SResources::LoadAllFromBundle(const std::string& resPath) {
    if (resPath.empty()) {
        Log::Error("SResources LoadAll Method resPath Is Null...");
        return {};
    }
    std::string bundleName, resName;
    GetBundleNameAndResNameByResPath(resPath, bundleName, resName);
    LogBundlesUnavailable(bundleName + ".ld", "all assets");
    return {};
}

std::shared_ptr<Stage::Shader> SResources::LoadShader(const std::string& shaderPath) {
    // Every lookup needs the registry: it also teaches the store to read ".shader" files.
    Stage::ShaderRegistry& registry = Stage::Engine::Current().Module<Stage::ShaderRegistry>();
    const Stage::PlatformKind platform = Stage::Application::Platform();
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
            LogBundlesUnavailable(bundleName + ".u3d", "scene \"" + resName + "\"");
            return false;
    }
    return false;
}

// Releasing works on assets that loaded bundles handed out. Bundles are loaded only by the
// asset-bundle manager, which this build does not have: the built-in store never loads one, so
// each unload finds nothing to release.
void SResources::UnLoadAsset(const std::string& resPath) {
    (void)resPath;
}

void SResources::UnLoadAsset(const std::vector<Stage::AssetPtr>& objs) {
    (void)objs;
}

void SResources::UnLoadAllAssetBundle() {}

}  // namespace TrellEngine
