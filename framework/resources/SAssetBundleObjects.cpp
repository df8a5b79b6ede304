/*
 * Keeps a bundle's assets in a vector of name and object pairs, searched from the front. Names are
 * lower-cased both on storing and on lookup, so case does not matter to callers. Adding and
 * releasing by name both go through GetResObj, while the release by object does the actual
 * erasing.
 */
#include "framework/resources/SAssetBundleObjects.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/ResourceStore.h"
#include "engine/core/Engine.h"
#include "framework/log/Log.h"

namespace TrellEngine {
namespace {

std::string Lower(std::string text) {
    // The unsigned char parameter matters: passing a negative char to std::tolower is undefined
    // behaviour.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void SAssetBundleObjects::AddResObj(const std::string& resName, Stage::AssetPtr tmpObj) {
    // After "Hero" is stored, adding "hero" changes nothing and the new object is not kept.
    if (!IsLoadRes(resName)) _objHelper.emplace_back(Lower(resName), std::move(tmpObj));
}

bool SAssetBundleObjects::IsLoadRes(const std::string& resName) const {
    return GetResObj(resName) != nullptr;
}

Stage::AssetPtr SAssetBundleObjects::GetResObj(const std::string& resName) const {
    const std::string name = Lower(resName);
    for (const auto& [key, obj] : _objHelper)
        if (key == name) return obj;
    return nullptr;
}

void SAssetBundleObjects::ReleaseResObj(const std::string& resName) {
    if (Stage::AssetPtr obj = GetResObj(resName)) {
        ReleaseResObj(obj);
        return;
    }
    Log::Warning("release object name is not exit == " + resName);
}

// Matches by the object's name, not by identity, so another object with the same name would remove
// the entry. Callers that care compare pointers first, as UnLoadAsset does.
void SAssetBundleObjects::ReleaseResObj(const Stage::AssetPtr& obj) {
    const std::string name = Lower(obj ? obj->Name() : std::string());
    const auto it = std::find_if(_objHelper.begin(), _objHelper.end(),
                                 [&name](const auto& entry) { return entry.first == name; });
    if (it != _objHelper.end()) _objHelper.erase(it);
    if (Stage::Engine::Exists()) Stage::Engine::Current().Resources().UnloadUnused();
}

std::vector<Stage::AssetPtr> SAssetBundleObjects::GetAllResObjs() const {
    std::vector<Stage::AssetPtr> out;
    for (const auto& [name, obj] : _objHelper) out.push_back(obj);
    return out;
}

}  // namespace TrellEngine
