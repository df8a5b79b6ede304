#include "engine/assets/ResourceStore.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/assets/TextAsset.h"
#include "engine/core/Console.h"

namespace Stage {
namespace {

namespace fs = std::filesystem;

bool KindOfExtension(const std::string& ext, AssetKind& kind) {
    static const std::map<std::string, AssetKind> kinds = {
        {".tpl", AssetKind::Template}, {".scene", AssetKind::Scene}, {".clip", AssetKind::Clip},
        {".svg", AssetKind::Picture},  {".png", AssetKind::Picture}, {".ogg", AssetKind::Audio},
        {".wav", AssetKind::Audio},    {".txt", AssetKind::Text},    {".csv", AssetKind::Text},
        {".json", AssetKind::Text},    {".mp4", AssetKind::Video},   {".ttf", AssetKind::Font},
        {".shader", AssetKind::Shader}, {".mat", AssetKind::Material}, {".mesh", AssetKind::Mesh},
    };
    const auto it = kinds.find(ext);
    if (it == kinds.end()) return false;
    kind = it->second;
    return true;
}

AssetPtr LoadText(const fs::path& file, const std::string& resourcePath) {
    std::optional<std::string> text = ResourceStore::ReadFile(file);
    return text ? std::make_shared<TextAsset>(resourcePath, std::move(*text)) : nullptr;
}

}  // namespace

std::optional<std::string> ResourceStore::ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Console::Error("Cannot read " + file.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct ResourceStore::Entry {
    AssetKind kind;
    fs::path file;
    AssetPtr cached;
    bool failed = false;  // its loader refused the file: not read (nor logged) again until unloaded
};

ResourceStore::ResourceStore(fs::path root) : _root(std::move(root)) {
    _loaders[AssetKind::Text] = LoadText;
    Rescan();
}

ResourceStore::~ResourceStore() = default;

void ResourceStore::Rescan() {
    _index.clear();
    std::error_code ec;
    if (!fs::is_directory(_root, ec)) return;
    for (auto it = fs::recursive_directory_iterator(_root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        AssetKind kind;
        if (!KindOfExtension(it->path().extension().string(), kind)) continue;
        fs::path relative = fs::relative(it->path(), _root);
        relative.replace_extension();
        auto& entries = _index[relative.generic_string()];
        entries.push_back({kind, it->path(), nullptr});
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.kind < b.kind; });
    }
}

void ResourceStore::RegisterLoader(AssetKind kind, Loader loader) { _loaders[kind] = std::move(loader); }

std::vector<AssetPtr> ResourceStore::LoadEveryKindAt(const std::string& path) {
    std::vector<AssetPtr> out;
    const auto it = _index.find(path);
    if (it == _index.end()) return out;
    for (Entry& entry : it->second) {
        if (!entry.cached && !entry.failed) {
            const auto loader = _loaders.find(entry.kind);
            if (loader == _loaders.end()) continue;  // this kind's module is not part of the run
            entry.cached = loader->second(entry.file, path);
            entry.failed = entry.cached == nullptr;
        }
        if (entry.cached) out.push_back(entry.cached);
    }
    return out;
}

AssetPtr ResourceStore::Load(const std::string& path) {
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
    const std::string prefix = path.empty() ? std::string() : path + "/";
    for (auto it = _index.lower_bound(prefix); it != _index.end() && it->first.starts_with(prefix); ++it)
        for (const AssetPtr& a : LoadEveryKindAt(it->first)) out.push_back(a);
    return out;
}

bool ResourceStore::Contains(const std::string& path, AssetKind kind) const {
    const auto it = _index.find(path);
    return it != _index.end() &&
           std::any_of(it->second.begin(), it->second.end(), [kind](const Entry& e) { return e.kind == kind; });
}

std::vector<std::string> ResourceStore::PathsOfKind(AssetKind kind) const {
    std::vector<std::string> out;
    for (const auto& [path, entries] : _index)
        if (std::any_of(entries.begin(), entries.end(), [kind](const Entry& e) { return e.kind == kind; }))
            out.push_back(path);
    return out;
}

void ResourceStore::Unload(const std::string& path) {
    const auto it = _index.find(path);
    if (it == _index.end()) return;
    for (Entry& e : it->second) {
        e.cached.reset();
        e.failed = false;
    }
}

}  // namespace Stage
