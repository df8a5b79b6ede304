/*
 * Turns files into assets on demand and remembers the results. Files are indexed by path without
 * extension, once for the root folder and once per mounted archive, and each index entry holds its
 * own cached asset. A load by path picks the newest mount that has the path, else the folder, then
 * runs the loader registered for each entry's kind. For archived files the bytes are lent to
 * ReadFile through a per-thread stack, so one loader serves both sources and may itself load
 * further paths while it runs.
 */
#include "engine/assets/ResourceStore.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/FolderWalk.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/internal/ResourceSceneLoader.h"
#include "engine/assets/internal/TemplateLoader.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"

namespace Stage {
namespace {

namespace fs = std::filesystem;

AssetPtr LoadText(const fs::path& file, const std::string& resourcePath) {
    std::optional<std::string> text = ResourceStore::ReadFile(file);
    return text ? std::make_shared<TextAsset>(resourcePath, std::move(*text)) : nullptr;
}

// The archived file being loaded on this thread, innermost last: loaders ask ReadFile for a name
// and get these bytes instead of a disk file (a template's base may come from the same archive).
struct ArchivedFile {
    // Both pointers borrow from a running LoadEntries call and are valid only until it pops this
    // record.
    const fs::path* name;
    const std::string* bytes;
};
thread_local std::vector<ArchivedFile> t_archivedFiles;

}  // namespace

std::optional<std::string> ResourceStore::ReadFile(const fs::path& file) {
    // Searched innermost first, so a nested load sees its own bytes. The match is on the whole
    // path that LoadEntries handed to the loader; any other path goes to disk.
    for (auto it = t_archivedFiles.rbegin(); it != t_archivedFiles.rend(); ++it)
        if (*it->name == file) return *it->bytes;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Console::Error("Cannot read " + file.string());
        return std::nullopt;
    }
    // An empty file gives an empty string, not nullopt; only a failed open counts as unreadable.
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The extension includes its dot and is matched by exact case, so ".PNG" is not indexed.
std::optional<AssetKind> ResourceStore::KindOfExtension(const std::string& extension) {
    static const std::map<std::string, AssetKind> kinds = {
        {".tpl", AssetKind::Template},      {".scene", AssetKind::Scene},  {".clip", AssetKind::Clip},
        {".svg", AssetKind::Picture},       {".png", AssetKind::Picture},  {".ogg", AssetKind::Audio},
        {".wav", AssetKind::Audio},         {".txt", AssetKind::Text},     {".csv", AssetKind::Text},
        {".json", AssetKind::Text},         {".mp4", AssetKind::Video},    {".ttf", AssetKind::Font},
        {".shader", AssetKind::Shader},     {".mat", AssetKind::Material}, {".mesh", AssetKind::Mesh},
        {".manifest", AssetKind::Manifest},
    };
    const auto it = kinds.find(extension);
    if (it == kinds.end()) return std::nullopt;
    return it->second;
}

struct ResourceStore::Entry {
    AssetKind kind;
    fs::path file;         // on disk, or the archive's origin joined with the archived name
    std::string archived;  // the name inside the archive; empty for the folder
    AssetPtr cached;
    bool failed = false;  // its loader refused the file: not read (nor logged) again until unloaded
};

struct ResourceStore::MountedArchive {
    const ResourceArchive* archive;
    Index index;
};

ResourceStore::ResourceStore(fs::path root) : _root(std::move(root)) {
    _loaders[AssetKind::Text] = LoadText;
    _loaders[AssetKind::Manifest] = AssetBundleManifest::FromFile;
    Rescan();
}

ResourceStore::ResourceStore(Engine& engine) : ResourceStore(engine.ResourcesPath()) {
    TemplateLoader::Install(*this);
    if (!engine.GetSceneLoader()) engine.SetSceneLoader(std::make_unique<ResourceSceneLoader>(*this));
}

// Defined here because Entry and MountedArchive are incomplete types in the header.
ResourceStore::~ResourceStore() = default;

void ResourceStore::AddEntry(Index& index, const std::string& relativeFile, fs::path file, bool archived) {
    fs::path relative(relativeFile);
    const std::optional<AssetKind> kind = KindOfExtension(relative.extension().string());
    if (!kind) return;
    // Only the last extension goes: "UI/UIMenu/UiMenuPanel.tpl" is stored under
    // "UI/UIMenu/UiMenuPanel", and "a.b.txt" under "a.b".
    relative.replace_extension();
    auto& entries = index[relative.generic_string()];
    entries.push_back({*kind, std::move(file), archived ? relativeFile : std::string(), nullptr});
    // Keeps the entries in AssetKind order, which Load relies on when it takes the first. The sort
    // is stable, so icon.svg and icon.png, both pictures, stay in the order they were added.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.kind < b.kind; });
}

void ResourceStore::Rescan() {
    // Drops the folder's cached assets and failure marks along with the paths; mounted archives
    // keep theirs. A root that is not a directory leaves the index empty without a log line.
    _index.clear();
    std::error_code ec;
    if (!fs::is_directory(_root, ec)) return;
    WalkFiles(
        _root,
        // Where the file sits under the root, by its path alone: the walk builds every path from
        // the root, and a link is the resource where it is, not where it points.
        [this](const fs::path& file) {
            AddEntry(_index, file.lexically_relative(_root).generic_string(), file, false);
        },
        [](const fs::path& folder, const std::string& error) {
            Console::Error("Resources: cannot read the folder " + folder.string() + " (" + error +
                           "); its files are left out");
        });
}

void ResourceStore::RegisterLoader(AssetKind kind, Loader loader) {
    // Replaces any earlier loader of the kind. Assets already cached stay as they are, while
    // entries skipped for want of a loader are picked up at their next load.
    _loaders[kind] = std::move(loader);
}

std::vector<ResourceStore::Entry>* ResourceStore::EntriesAt(const std::string& path,
                                                            const ResourceArchive** archive) {
    // Mounts are stored oldest first, so walking backwards finds the newest. The first hit hides
    // the path as a whole, not kind by kind: if an archive holds only "A.png", a folder's "A.txt"
    // is not found under "A" while it is mounted.
    for (auto mount = _mounts.rbegin(); mount != _mounts.rend(); ++mount) {
        const auto it = mount->index.find(path);
        if (it == mount->index.end()) continue;
        *archive = mount->archive;
        return &it->second;
    }
    *archive = nullptr;
    const auto it = _index.find(path);
    return it == _index.end() ? nullptr : &it->second;
}

const std::vector<ResourceStore::Entry>* ResourceStore::EntriesAt(const std::string& path) const {
    const ResourceArchive* archive = nullptr;
    // The cast is harmless because the other overload only searches and changes nothing.
    return const_cast<ResourceStore*>(this)->EntriesAt(path, &archive);
}

std::vector<AssetPtr> ResourceStore::LoadEntries(std::vector<Entry>& entries, const std::string& path,
                                                 const ResourceArchive* archive) {
    std::vector<AssetPtr> out;
    // These entries live inside an index, so a loader running here may load other paths but must
    // not call Rescan, which would destroy the folder entry being filled.
    for (Entry& entry : entries) {
        if (!entry.cached && !entry.failed) {
            const auto loader = _loaders.find(entry.kind);
            if (loader == _loaders.end()) continue;  // this kind's module is not part of the run
            if (archive) {
                const std::optional<std::string> bytes = archive->Read(entry.archived);
                // Not marked as failed, so an archive read that gave nothing is tried again at the
                // next load.
                if (!bytes) continue;
                t_archivedFiles.push_back({&entry.file, &*bytes});
                // Declared after bytes, so it is destroyed first and the stack never keeps a
                // pointer to freed bytes, even when the loader throws.
                struct PopOnExit {
                    ~PopOnExit() { t_archivedFiles.pop_back(); }
                } pop;
                entry.cached = loader->second(entry.file, path);
            } else {
                entry.cached = loader->second(entry.file, path);
            }
            entry.failed = entry.cached == nullptr;
        }
        if (entry.cached) out.push_back(entry.cached);
    }
    return out;
}

std::vector<AssetPtr> ResourceStore::LoadEveryKindAt(const std::string& path) {
    const ResourceArchive* archive = nullptr;
    std::vector<Entry>* entries = EntriesAt(path, &archive);
    return entries ? LoadEntries(*entries, path, archive) : std::vector<AssetPtr>{};
}

AssetPtr ResourceStore::Load(const std::string& path) {
    // Loads and caches all kinds at the path, not just the one returned. If the first kind fails
    // to load, the next one that loads is returned.
    auto all = LoadEveryKindAt(path);
    return all.empty() ? nullptr : all.front();
}

AssetPtr ResourceStore::Load(const std::string& path, AssetKind kind) {
    for (const AssetPtr& a : LoadEveryKindAt(path))
        if (a->Kind() == kind) return a;
    return nullptr;
}

std::vector<AssetPtr> ResourceStore::LoadAll(const std::string& path) {
    std::vector<AssetPtr> out = LoadEveryKindAt(path);
    // The slash keeps "UI" from also taking "UIMenu/x". An empty path gives an empty prefix, which
    // matches the whole index.
    const std::string prefix = path.empty() ? std::string() : path + "/";
    std::vector<std::string> below;
    auto collect = [&](const Index& index) {
        // Keys are sorted, so those sharing the prefix lie side by side and the scan can stop at
        // the first that differs.
        for (auto it = index.lower_bound(prefix); it != index.end() && it->first.starts_with(prefix); ++it)
            below.push_back(it->first);
    };
    collect(_index);
    for (const MountedArchive& mount : _mounts) collect(mount.index);
    std::sort(below.begin(), below.end());
    // A path held by both the folder and an archive is loaded once, from whichever source
    // EntriesAt prefers.
    below.erase(std::unique(below.begin(), below.end()), below.end());
    for (const std::string& p : below)
        for (const AssetPtr& a : LoadEveryKindAt(p)) out.push_back(a);
    return out;
}

bool ResourceStore::Contains(const std::string& path, AssetKind kind) const {
    const std::vector<Entry>* entries = EntriesAt(path);
    return entries &&
           std::any_of(entries->begin(), entries->end(), [kind](const Entry& e) { return e.kind == kind; });
}

std::vector<std::string> ResourceStore::PathsOfKind(AssetKind kind) const {
    std::vector<std::string> out;
    auto collect = [&](const Index& index) {
        for (const auto& [path, entries] : index)
            if (std::any_of(entries.begin(), entries.end(),
                            [kind](const Entry& e) { return e.kind == kind; }))
                out.push_back(path);
    };
    collect(_index);
    for (const MountedArchive& mount : _mounts) collect(mount.index);
    // Each index is sorted by itself, but their joined lists are not, and unique removes only
    // neighbouring duplicates.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

void ResourceStore::Unload(const std::string& path) {
    const auto it = _index.find(path);
    if (it == _index.end()) return;
    for (Entry& e : it->second) {
        e.cached.reset();
        // Lets a file that its loader refused be read again, for instance after it was corrected
        // on disk.
        e.failed = false;
    }
}

void ResourceStore::UnloadUnused() {
    // A use count of 1 means the store is the sole holder. This is a single pass, so an asset held
    // by another cached asset that is dropped later in the sweep stays until the next call.
    auto sweep = [](Index& index) {
        for (auto& [path, entries] : index)
            for (Entry& e : entries)
                if (e.cached && e.cached.use_count() == 1) e.cached.reset();
    };
    sweep(_index);
    for (MountedArchive& mount : _mounts) sweep(mount.index);
}

void ResourceStore::Mount(const ResourceArchive& archive) {
    if (IsMounted(archive)) return;
    MountedArchive mount{&archive, {}};
    // Origin joined with the name gives the path that loaders receive and pass back to ReadFile.
    // Files of unknown kinds are left out by AddEntry.
    for (const std::string& name : archive.Files())
        AddEntry(mount.index, name, archive.Origin() / name, true);
    _mounts.push_back(std::move(mount));
}

void ResourceStore::Unmount(const ResourceArchive& archive, bool unloadLoaded) {
    const auto it = std::find_if(_mounts.begin(), _mounts.end(),
                                 [&archive](const MountedArchive& m) { return m.archive == &archive; });
    if (it == _mounts.end()) return;
    // The index is moved out before the mount is erased, so the assets can still be emptied
    // afterwards, when look-ups no longer find them. Without unloadLoaded, the store just lets go
    // of its references and holders keep full assets.
    Index index = std::move(it->index);
    _mounts.erase(it);
    if (!unloadLoaded) return;
    for (auto& [path, entries] : index)
        for (Entry& e : entries)
            if (e.cached) e.cached->UnloadContent();
}

bool ResourceStore::IsMounted(const ResourceArchive& archive) const {
    return std::any_of(_mounts.begin(), _mounts.end(),
                       [&archive](const MountedArchive& m) { return m.archive == &archive; });
}

std::vector<AssetPtr> ResourceStore::LoadFromArchive(const ResourceArchive& archive,
                                                     const std::string& path) {
    // Goes straight to the given archive, even if a newer mount holds the same path, and shares
    // its cache with ordinary loads. An archive that is not mounted gives an empty list.
    for (MountedArchive& mount : _mounts) {
        if (mount.archive != &archive) continue;
        const auto it = mount.index.find(path);
        return it == mount.index.end() ? std::vector<AssetPtr>{} : LoadEntries(it->second, path, &archive);
    }
    return {};
}

}  // namespace Stage
