#pragma once
// AssetBundle: one loaded bundle file (see BundleFormat.h). While loaded it is mounted over the
// engine's resource store, so what its templates and scenes reference by resource path resolves
// to the bundles loaded with it, and its scenes load by name through the engine's scene loading.
// Its assets are named by the last segment of their resource path, case kept ("UiMenuPanel");
// look-ups ignore case. A missing or damaged file is an error line and a null bundle, never a
// crash. Main thread only; requests finish in a later frame.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/ResourceStore.h"
#include "engine/routine/AsyncOperation.h"

namespace Stage {

class AssetBundle;
class BundleArchive;

/// An asynchronous bundle file load; Bundle() is set once it is done (null when it failed).
class AssetBundleCreateRequest : public AsyncOperation {
public:
    const std::shared_ptr<AssetBundle>& Bundle() const { return _bundle; }
    void SetBundle(std::shared_ptr<AssetBundle> bundle) { _bundle = std::move(bundle); }

private:
    std::shared_ptr<AssetBundle> _bundle;
};

/// An asynchronous asset load from a bundle; Asset() and AllAssets() are set once it is done.
class AssetBundleRequest : public AsyncOperation {
public:
    AssetPtr Asset() const { return _assets.empty() ? nullptr : _assets.front(); }
    const std::vector<AssetPtr>& AllAssets() const { return _assets; }
    void SetAssets(std::vector<AssetPtr> assets) { _assets = std::move(assets); }

private:
    std::vector<AssetPtr> _assets;
};

class AssetBundle : public Object, private ResourceArchive {
public:
    /// Loads and mounts a bundle file now. Null (logged) when the file is missing or damaged, or
    /// when a bundle of that file is loaded already.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file);
    /// The same over the next frames, reading the file in slices; progress follows the bytes.
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::filesystem::path& file);
    /// Unloads every loaded bundle.
    static void UnloadAllAssetBundles(bool unloadAllObjects);
    /// The loaded bundles, oldest first.
    static std::vector<AssetBundle*> AllLoaded();

    ~AssetBundle() override;

    const std::filesystem::path& File() const { return _file; }
    bool IsLoaded() const { return _loaded; }
    /// Whether the bundle holds scenes.
    bool IsStreamedSceneAssetBundle() const;
    /// The names of its assets other than scenes, case kept, in archive order.
    std::vector<std::string> GetAllAssetNames() const;
    /// The resource paths of its scenes.
    std::vector<std::string> GetAllScenePaths() const;
    bool Contains(const std::string& name) const;

    /// The asset of that name (the first kind in AssetKind order), or null; null after Unload.
    AssetPtr LoadAsset(const std::string& name);
    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& name) {
        for (const AssetPtr& asset : LoadEveryKind(name))
            if (auto typed = std::dynamic_pointer_cast<T>(asset)) return typed;
        return nullptr;
    }
    /// Every asset of the bundle (scenes included), in archive order.
    std::vector<AssetPtr> LoadAllAssets();
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAllAssets() {
        std::vector<std::shared_ptr<T>> out;
        for (const AssetPtr& asset : LoadAllAssets())
            if (auto typed = std::dynamic_pointer_cast<T>(asset)) out.push_back(std::move(typed));
        return out;
    }
    /// Loads in the next frame; the request is done then (with nothing when it found nothing).
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(const std::string& name);
    std::shared_ptr<AssetBundleRequest> LoadAllAssetsAsync();

    /// Unmounts the bundle. With `unloadAllLoadedObjects` every asset loaded from it is emptied
    /// (holders keep an empty asset); without, they stay as they are. Idempotent.
    void Unload(bool unloadAllLoadedObjects);

private:
    friend class AssetBundleSystem;
    AssetBundle(std::filesystem::path file, std::unique_ptr<BundleArchive> archive);
    /// Opens and mounts bytes read from `file`; null (logged) when they are not a bundle.
    static std::shared_ptr<AssetBundle> FromBytes(const std::filesystem::path& file, std::string bytes);
    std::vector<AssetPtr> LoadEveryKind(const std::string& name);
    /// Resource paths (without extension) of the files named `name`, ignoring case.
    std::vector<std::string> PathsNamed(const std::string& name) const;

    // ResourceArchive
    const std::vector<std::string>& Files() const override;
    std::optional<std::string> Read(const std::string& file) const override;
    std::filesystem::path Origin() const override { return _file; }

    std::filesystem::path _file;
    std::unique_ptr<BundleArchive> _archive;
    bool _loaded = false;
};

}  // namespace Stage
