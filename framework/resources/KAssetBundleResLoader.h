#pragma once
// KAssetBundleResLoader: the assets of one loaded bundle. Dispose unloads the bundle with every
// object loaded from it (holders keep empty assets). Its asynchronous loads are routines that
// hold the bundle themselves, so they may outlive the loader. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/routine/Routine.h"
#include "framework/resources/ILoader.h"

namespace TrellEngine {

class KAssetBundleResLoader : public ILoader {
public:
    using AssetCallback = std::function<void(Stage::AssetPtr asset, float progress)>;
    using AllAssetsCallback = std::function<void(std::vector<Stage::AssetPtr> assets, float progress)>;

    explicit KAssetBundleResLoader(std::shared_ptr<Stage::AssetBundle> bundle)
        : _assetBundle(std::move(bundle)) {}

    /// The asset of that name, or null with the warning "res not contain".
    Stage::AssetPtr LoadAsset(const std::string& resName) override;
    /// Every asset of the bundle; without a bundle, the warning and nothing.
    std::vector<Stage::AssetPtr> LoadAllAssets();
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAllAssets() {
        std::vector<std::shared_ptr<T>> out;
        for (const Stage::AssetPtr& asset : LoadAllAssets())
            if (auto typed = std::dynamic_pointer_cast<T>(asset)) out.push_back(std::move(typed));
        return out;
    }
    /// Routines: `callback(nothing, progress)` once at the start, then `callback(result, 1.0)` in
    /// the frame after the load completed. Without a bundle they end without calling back.
    Stage::Routine LoadAssetAsync(const std::string& resName, AssetCallback callback);
    Stage::Routine LoadAllAssetAsync(AllAssetsCallback callback);

    /// Logs "AssetBundle UnLoad " and the bundle's name, then unloads it with its objects.
    void Dispose() override;
    /// "AssetBundle contian asset name == " and each asset name, one critical line each.
    void Debugger() override;

    const std::shared_ptr<Stage::AssetBundle>& Bundle() const { return _assetBundle; }

private:
    std::shared_ptr<Stage::AssetBundle> _assetBundle;
};

}  // namespace TrellEngine
