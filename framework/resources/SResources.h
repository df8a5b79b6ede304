#pragma once
// SResources: the one way the program loads assets by resource path ("AudioClip/coin"), from the
// engine's built-in store or from asset bundles, depending on Mode. Callers never see which.
// Main thread only; the facade caches nothing.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/ResourceStore.h"
#include "engine/assets/ShaderRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineScoped.h"
#include "framework/log/Log.h"
#include "framework/resources/LoadMode.h"

namespace TrellEngine {

class SResources {
public:
    /// Set by start-up before the first load; later loads follow a change.
    static inline Stage::EngineScoped<LoadMode> Mode{LoadMode::Resources};

    /// The asset at `resPath`, or null (not found, unknown Mode).
    static Stage::AssetPtr Load(const std::string& resPath);
    /// The asset of kind T at `resPath`, or null.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& resPath) {
        if (Mode == LoadMode::Resources) return Stage::Engine::Current().Resources().Load<T>(resPath);
        return std::dynamic_pointer_cast<T>(Load(resPath));
    }
    /// Every asset at `resPath` (a file or a folder); empty when there is none or loading failed.
    static std::vector<Stage::AssetPtr> LoadAll(const std::string& resPath);
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(const std::string& resPath) {
        if (Mode == LoadMode::Resources) return Stage::Engine::Current().Resources().LoadAll<T>(resPath);
        std::vector<std::shared_ptr<T>> out;
        for (const Stage::AssetPtr& asset : LoadAll(resPath))
            if (auto typed = std::dynamic_pointer_cast<T>(asset)) out.push_back(std::move(typed));
        return out;
    }

    /// On Android and iPhone builds the shader asset at "Shader/" + `shaderPath`, loaded in the
    /// current mode; on every other platform the engine's shader of that name. Null when none.
    static std::shared_ptr<Stage::Shader> LoadShader(const std::string& shaderPath);
    /// Has the engine load the scene named by the path's lower-cased last segment ("Scenes/Game"
    /// loads "game") at the end of this frame; in bundle mode from its scene bundle. False when
    /// nothing will be loaded (logged by whoever refused).
    static bool LoadScene(const std::string& resPath,
                          Stage::SceneLoadMode mode = Stage::SceneLoadMode::Single);

    // The unloads release what loaded bundles handed out, in either mode; the built-in store
    // loads no bundles, so after resource-mode loads there is nothing to release.

    /// Releases the bundle asset at `resPath` when its bundle is loaded.
    static void UnLoadAsset(const std::string& resPath);
    /// Releases the first of `objs` that a loaded bundle handed out.
    static void UnLoadAsset(const std::vector<Stage::AssetPtr>& objs);
    /// Unloads every loaded bundle with what was loaded from it.
    static void UnLoadAllAssetBundle();

    /// Logs "obj: " and each element's text (empty for a null element), one debug line each.
    template <class T>
    static void Debugger(const std::vector<std::shared_ptr<T>>& arr) {
        for (const auto& element : arr) Log::Debug("obj: " + (element ? element->ToString() : std::string()));
    }

    /// The bundle side's split of a resource path: lower-cased; the asset name is the last
    /// "/"-segment and the bundle name the segments before it joined with "."; a path without "/"
    /// has an empty bundle name. Public so the bundle manager and tests can use the same rule.
    static void GetBundleNameAndResNameByResPath(const std::string& resPath, std::string& bundleName,
                                                 std::string& resName);

private:
    /// Bundle mode: checks and splits the path, then asks the asset-bundle manager.
    static Stage::AssetPtr LoadFromBundle(const std::string& resPath);
    static std::vector<Stage::AssetPtr> LoadAllFromBundle(const std::string& resPath);
};

}  // namespace TrellEngine
