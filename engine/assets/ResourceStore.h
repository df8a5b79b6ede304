#pragma once
// ResourceStore: the built-in store over a folder (assets/Resources). Files are indexed by their
// path without extension and by kind; loads are cached. Loaders for kinds that need a back end
// (pictures, audio, ...) are registered by their modules.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace Stage {

class ResourceStore {
public:
    /// Makes an asset from a file; null (and logged) when the file cannot be read.
    using Loader = std::function<AssetPtr(const std::filesystem::path& file, const std::string& resourcePath)>;

    /// A whole file, for loaders; empty (and logged) when it cannot be read.
    static std::optional<std::string> ReadFile(const std::filesystem::path& file);

    explicit ResourceStore(std::filesystem::path root);
    ~ResourceStore();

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

private:
    std::vector<AssetPtr> LoadEveryKindAt(const std::string& path);
    struct Entry;
    std::filesystem::path _root;
    std::map<std::string, std::vector<Entry>> _index;  // resource path -> files of that path
    std::map<AssetKind, Loader> _loaders;
};

}  // namespace Stage
