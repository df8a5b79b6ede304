#pragma once
// ResourceStore: the built-in store over a folder (assets/Resources). Files are indexed by their
// path without extension and by kind; loads are cached. Loaders for kinds that need a back end
// (pictures, audio, ...) are registered by their modules.
//
// Mounted archives (loaded asset bundles) overlay the folder: a path that a mounted archive holds
// is loaded from the newest such archive, so references inside bundled templates find the assets
// of the bundles loaded with them, and a downloaded bundle replaces what the folder ships.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/EngineModule.h"

namespace Stage {

/// A set of files that can be mounted over the folder. Names are relative with extension
/// ("UI/UIMenu/UiMenuPanel.tpl").
class ResourceArchive {
public:
    virtual ~ResourceArchive() = default;
    virtual const std::vector<std::string>& Files() const = 0;
    /// A file's bytes; nothing (logged) when it cannot be read.
    virtual std::optional<std::string> Read(const std::string& file) const = 0;
    /// Where it comes from; the folder part of the names loaders see in their log lines.
    virtual std::filesystem::path Origin() const = 0;
};

class ResourceStore : public EngineModule {
public:
    /// Makes an asset from a file; null (and logged) when the file cannot be read.
    using Loader =
        std::function<AssetPtr(const std::filesystem::path& file, const std::string& resourcePath)>;

    /// A whole file, for loaders; empty (and logged) when it cannot be read. While an archived
    /// file is being loaded, its name reads that file's bytes.
    static std::optional<std::string> ReadFile(const std::filesystem::path& file);
    /// The kind of a file extension (".tpl"), or nothing for files the store does not index.
    static std::optional<AssetKind> KindOfExtension(const std::string& extension);

    explicit ResourceStore(std::filesystem::path root);
    /// The engine's store (Engine::Resources()): over its ResourcesPath(), with the template and
    /// scene file loaders, and the engine's scene loader unless it has one.
    explicit ResourceStore(Engine& engine);
    ~ResourceStore() override;

    const std::filesystem::path& Root() const { return _root; }
    /// Re-reads the folder (after files were added).
    void Rescan();
    void RegisterLoader(AssetKind kind, Loader loader);

    /// The asset at `path`; when several kinds share the path, the first in AssetKind order.
    AssetPtr Load(const std::string& path);
    AssetPtr Load(const std::string& path, AssetKind kind);
    template <class T>
    std::shared_ptr<T> Load(const std::string& path) {
        for (const AssetPtr& a : LoadEveryKindAt(path))
            if (auto t = std::dynamic_pointer_cast<T>(a)) return t;
        return nullptr;
    }
    /// Every asset at `path` (a file path or a folder, the folder's whole subtree).
    std::vector<AssetPtr> LoadAll(const std::string& path);
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAll(const std::string& path) {
        std::vector<std::shared_ptr<T>> out;
        for (const AssetPtr& a : LoadAll(path))
            if (auto t = std::dynamic_pointer_cast<T>(a)) out.push_back(t);
        return out;
    }
    bool Contains(const std::string& path, AssetKind kind) const;
    /// Resource paths of every file of a kind, in path order.
    std::vector<std::string> PathsOfKind(AssetKind kind) const;
    /// Drops the cached asset (users keep what they hold).
    void Unload(const std::string& path);
    /// Drops every cached asset that nobody else holds any more.
    void UnloadUnused();

    /// Overlays `archive`'s files (of known kinds) on the folder; it must be unmounted before it
    /// is destroyed. Mounting one archive twice does nothing.
    void Mount(const ResourceArchive& archive);
    /// Removes the overlay. With `unloadLoaded`, every asset loaded from it is emptied (see
    /// Asset::UnloadContent): holders keep an empty asset, never freed memory.
    void Unmount(const ResourceArchive& archive, bool unloadLoaded);
    bool IsMounted(const ResourceArchive& archive) const;
    /// Every kind of asset at `path` inside the mounted `archive` (first in AssetKind order).
    std::vector<AssetPtr> LoadFromArchive(const ResourceArchive& archive, const std::string& path);

private:
    struct Entry;
    using Index = std::map<std::string, std::vector<Entry>>;  // resource path -> files of that path
    struct MountedArchive;

    std::vector<AssetPtr> LoadEveryKindAt(const std::string& path);
    std::vector<AssetPtr> LoadEntries(std::vector<Entry>& entries, const std::string& path,
                                      const ResourceArchive* archive);
    /// The files at `path`: the newest mounted archive that has them, else the folder's.
    std::vector<Entry>* EntriesAt(const std::string& path, const ResourceArchive** archive);
    const std::vector<Entry>* EntriesAt(const std::string& path) const;
    static void AddEntry(Index& index, const std::string& relativeFile, std::filesystem::path file,
                         bool archived);

    std::filesystem::path _root;
    Index _index;
    std::vector<MountedArchive> _mounts;  // oldest first
    std::map<AssetKind, Loader> _loaders;
};

}  // namespace Stage
