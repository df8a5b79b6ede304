#pragma once
// SAssetBundleObjects: the assets one bundle handed out, by lower-cased name, in the order they
// were first handed out. Adding, finding and releasing one take constant time, so caching all of a
// bundle of many assets takes time in proportion to their count. Main thread only.

#include <list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"

namespace TrellEngine {

class SAssetBundleObjects {
public:
    /// Keeps the first object under a name.
    void AddResObj(const std::string& resName, Stage::AssetPtr tmpObj);
    bool IsLoadRes(const std::string& resName) const;
    Stage::AssetPtr GetResObj(const std::string& resName) const;
    /// Releases the named object, or warns "release object name is not exit == " and the name.
    void ReleaseResObj(const std::string& resName);
    /// Forgets the entry of the object's name, then lets the engine drop unused assets.
    void ReleaseResObj(const Stage::AssetPtr& obj);
    void ReleaseAllResObj() {
        _objHelper.clear();
        _index.clear();
    }
    std::vector<Stage::AssetPtr> GetAllResObjs() const;
    template <class T>
    std::vector<std::shared_ptr<T>> GetAllResObjs() const {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& [name, obj] : _objHelper)
            if (auto typed = std::dynamic_pointer_cast<T>(obj)) out.push_back(std::move(typed));
        return out;
    }
    int ResCount() const { return static_cast<int>(_objHelper.size()); }

private:
    using Entries = std::list<std::pair<std::string, Stage::AssetPtr>>;
    Entries _objHelper;                                         // in the order first added
    std::unordered_map<std::string, Entries::iterator> _index;  // lower-cased name -> its entry
};

}  // namespace TrellEngine
