#include "framework/resources/SResources.h"

#include <algorithm>
#include <cctype>

namespace TrellEngine {
namespace {

std::string ToLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The bundle manager is not part of this build yet: say so plainly instead of pretending.
void LogBundlesUnavailable(const std::string& bundleName, const std::string& what) {
    Log::Error("SResources: asset bundles are not available in this build; cannot load " + what +
               " from bundle \"" + bundleName + ".ld\"");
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
    LogBundlesUnavailable(bundleName, "asset \"" + resName + "\"");
    return nullptr;
}

std::vector<Stage::AssetPtr> SResources::LoadAllFromBundle(const std::string& resPath) {
    if (resPath.empty()) {
        Log::Error("SResources LoadAll Method resPath Is Null...");
        return {};
    }
    std::string bundleName, resName;
    GetBundleNameAndResNameByResPath(resPath, bundleName, resName);
    LogBundlesUnavailable(bundleName, "all assets");
    return {};
}

}  // namespace TrellEngine
