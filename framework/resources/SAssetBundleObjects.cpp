/*
 * Caches assets in a list that keeps the order of adding, with an index from lower-cased name to
 * list position. The two change together, so each index entry points at a live list node; this
 * relies on list iterators staying valid while other entries are added or erased. Names are
 * lower-cased on the way in and on lookup, so "Icon" and "icon" share one entry.
 */
#include "framework/resources/SAssetBundleObjects.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "engine/assets/ResourceStore.h"
#include "engine/core/Engine.h"
#include "framework/log/Log.h"

namespace TrellEngine {
namespace {

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void SAssetBundleObjects::AddResObj(const std::string& resName, Stage::AssetPtr tmpObj) {
    std::string name = Lower(resName);
    if (_index.count(name)) return;
    _objHelper.emplace_back(name, std::move(tmpObj));
    _index.emplace(std::move(name), std::prev(_objHelper.end()));
}

bool SAssetBundleObjects::IsLoadRes(const std::string& resName) const {
    return GetResObj(resName) != nullptr;
}

Stage::AssetPtr SAssetBundleObjects::GetResObj(const std::string& resName) const {
    const auto it = _index.find(Lower(resName));
    return it == _index.end() ? nullptr : it->second->second;
}

void SAssetBundleObjects::ReleaseResObj(const std::string& resName) {
    if (Stage::AssetPtr obj = GetResObj(resName)) {
        ReleaseResObj(obj);
        return;
    }
    Log::Warning("release object name is not exit == " + resName);
}

void SAssetBundleObjects::ReleaseResObj(const Stage::AssetPtr& obj) {
    if (const auto it = _index.find(Lower(obj ? obj->Name() : std::string())); it != _index.end()) {
        // The list entry goes first, because its position is read from the index entry erased
        // next.
        _objHelper.erase(it->second);
        _index.erase(it);
    }
    if (Stage::Engine::Exists()) Stage::Engine::Current().Resources().UnloadUnused();
}

std::vector<Stage::AssetPtr> SAssetBundleObjects::GetAllResObjs() const {
    std::vector<Stage::AssetPtr> out;
    for (const auto& [name, obj] : _objHelper) out.push_back(obj);
    return out;
}

}  // namespace TrellEngine
