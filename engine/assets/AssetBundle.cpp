/*
 * Opens archive files as bundles, mounts them in the resource store and loads assets from them by
 * name. The direct and the asynchronous load both end in FromBytes, which mounts and registers the
 * bundle and then marks it loaded; Unload takes that back once, and the destructor calls it too.
 * The _loaded flag gates the loading of assets, while listing names and reading files need only
 * the archive. Asynchronous calls queue a step with the bundle system; a step returns false while
 * it has more to do and true when it is finished.
 */
#include "engine/assets/AssetBundle.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <unordered_set>

#include "engine/assets/BundleArchive.h"
#include "engine/assets/internal/AssetBundleSystem.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"

namespace Stage {
namespace {

namespace fs = std::filesystem;

// Bytes read per frame by an asynchronous bundle load.
constexpr std::size_t kSliceBytes = 1 << 20;

std::string Lower(std::string text) {
    // The parameter is unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for bytes from 0x80 up.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// "UI/UIMenu/UiMenuPanel.tpl" -> "UI/UIMenu/UiMenuPanel"; "" for files the store does not index.
std::string ResourcePathOf(const std::string& file) {
    const fs::path path(file);
    if (!ResourceStore::KindOfExtension(path.extension().string())) return {};
    return fs::path(path).replace_extension().generic_string();
}

std::string LastSegment(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsScene(const std::string& file) {
    return ResourceStore::KindOfExtension(fs::path(file).extension().string()) == AssetKind::Scene;
}

AssetBundleSystem& System() {
    return Engine::Current().Module<AssetBundleSystem>();
}

bool RefuseDuplicate(const fs::path& file) {
    if (!System().FindLoaded(file)) return false;
    Console::Error("AssetBundle " + file.string() + " cannot be loaded: it is loaded already");
    return true;
}

}  // namespace

AssetBundle::AssetBundle(fs::path file, std::unique_ptr<BundleArchive> archive)
    : _file(std::move(file)), _archive(std::move(archive)) {
    SetName(_file.filename().string());
}

AssetBundle::~AssetBundle() {
    Unload(false);
}

std::shared_ptr<AssetBundle> AssetBundle::FromBytes(const fs::path& file, std::string bytes) {
    std::string error;
    std::unique_ptr<BundleArchive> archive = BundleArchive::Open(std::move(bytes), error);
    if (!archive) {
        Console::Error("AssetBundle " + file.string() + " cannot be loaded: " + error);
        return nullptr;
    }
    // Checked here as well as in LoadFromFile, because an asynchronous load takes several steps
    // and the same file may have been loaded in between.
    if (RefuseDuplicate(file)) return nullptr;
    std::shared_ptr<AssetBundle> bundle(new AssetBundle(file, std::move(archive)));
    Engine::Current().Resources().Mount(*bundle);
    System().Add(*bundle);
    // Set only once the bundle is mounted and registered, the two things Unload takes back.
    bundle->_loaded = true;
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        Console::Error("AssetBundle " + file.string() + " cannot be loaded: no such file");
        return nullptr;
    }
    // Asking before the read spares reading a whole file that would be refused anyway.
    if (RefuseDuplicate(file)) return nullptr;
    std::optional<std::string> bytes = ResourceStore::ReadFile(file);
    return bytes ? FromBytes(file, std::move(*bytes)) : nullptr;
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const fs::path& file) {
    auto request = std::make_shared<AssetBundleCreateRequest>();
    auto in = std::make_shared<std::ifstream>(file, std::ios::binary);
    std::error_code ec;
    const auto total = fs::file_size(file, ec);
    if (ec || !*in) {
        Console::Error("AssetBundle " + file.string() + " cannot be loaded: no such file");
        // The caller gets a request that is already finished with an error, not null, so it can be
        // handled like one that fails later.
        request->Finish("no such file: " + file.string());
        return request;
    }
    auto bytes = std::make_shared<std::string>();
    // The shared pointers keep the stream, the buffer and the request alive from step to step,
    // even if the caller drops its request.
    System().Queue([request, in, bytes, total, file] {
        const std::size_t before = bytes->size();
        // The buffer grows by a full slice, is read into at its old end, and is then cut back to
        // the bytes that really arrived.
        bytes->resize(before + kSliceBytes);
        in->read(bytes->data() + before, static_cast<std::streamsize>(kSliceBytes));
        bytes->resize(before + static_cast<std::size_t>(in->gcount()));
        // The stream stays good only after a full slice; a short read sets eof and fail and so
        // ends the load. A file of 2.5 MiB reports 0.36, then 0.72, and is opened in the third
        // step. One of exactly 2 MiB also takes three, the last reading nothing.
        if (*in) {
            request->SetProgress(total ? 0.9f * static_cast<float>(bytes->size()) / static_cast<float>(total)
                                       : 0);
            return false;
        }
        request->SetBundle(FromBytes(file, std::move(*bytes)));
        // Comes after SetBundle because the error text depends on the bundle just set.
        request->Finish(request->Bundle() ? "" : "not a bundle: " + file.string());
        return true;
    });
    return request;
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects) {
    // AllLoaded returns a list of its own, so Unload can take bundles out of the system while this
    // loop runs.
    for (AssetBundle* bundle : AllLoaded()) bundle->Unload(unloadAllObjects);
}

std::vector<AssetBundle*> AssetBundle::AllLoaded() {
    // System() goes through the current engine, so without one the answer is an empty list and no
    // lookup is made.
    if (!Engine::Exists()) return {};
    return System().Loaded();
}

bool AssetBundle::IsStreamedSceneAssetBundle() const {
    return std::any_of(_archive->Files().begin(), _archive->Files().end(), IsScene);
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const std::string& file : _archive->Files()) {
        const std::string path = ResourcePathOf(file);
        // Names may repeat: coin.png and coin.clip both give "coin". Scenes are left to
        // GetAllScenePaths.
        if (!path.empty() && !IsScene(file)) names.push_back(LastSegment(path));
    }
    return names;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
    std::vector<std::string> paths;
    for (const std::string& file : _archive->Files())
        if (IsScene(file)) paths.push_back(ResourcePathOf(file));
    return paths;
}

std::vector<std::string> AssetBundle::PathsNamed(const std::string& name) const {
    const std::string wanted = Lower(name);
    std::vector<std::string> paths;
    for (const std::string& file : _archive->Files()) {
        const std::string path = ResourcePathOf(file);
        // Only the last segment is compared, ignoring case: "coin" finds both UI/Coin.png and
        // Audio/coin.ogg, but "UI/Coin" finds nothing, since a last segment holds no slash.
        if (path.empty() || Lower(LastSegment(path)) != wanted) continue;
        if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
    }
    return paths;
}

bool AssetBundle::Contains(const std::string& name) const {
    return !PathsNamed(name).empty();
}

std::vector<AssetPtr> AssetBundle::LoadEveryKind(const std::string& name) {
    // After Unload nothing more is loaded, although Contains and the name lists still answer from
    // the archive.
    if (!_loaded) return {};
    std::vector<AssetPtr> out;
    for (const std::string& path : PathsNamed(name))
        for (AssetPtr& asset : Engine::Current().Resources().LoadFromArchive(*this, path))
            out.push_back(std::move(asset));
    return out;
}

AssetPtr AssetBundle::LoadAsset(const std::string& name) {
    std::vector<AssetPtr> all = LoadEveryKind(name);
    // Several assets may match; the first one loaded wins, following the archive's file order.
    return all.empty() ? nullptr : all.front();
}

std::vector<AssetPtr> AssetBundle::LoadAllAssets() {
    if (!_loaded) return {};
    // Several files may share a resource path (a picture and its clip); each path once, in order.
    std::vector<std::string> paths;
    std::unordered_set<std::string> seen;
    for (const std::string& file : _archive->Files()) {
        std::string path = ResourcePathOf(file);
        // insert copies the path into the set, so moving it into the list afterwards does no harm
        // there.
        if (!path.empty() && seen.insert(path).second) paths.push_back(std::move(path));
    }
    std::vector<AssetPtr> out;
    for (const std::string& path : paths)
        for (AssetPtr& asset : Engine::Current().Resources().LoadFromArchive(*this, path))
            out.push_back(std::move(asset));
    return out;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(const std::string& name) {
    auto request = std::make_shared<AssetBundleRequest>();
    Ref<AssetBundle> self(this);
    System().Queue([request, self, name] {
        // The handle is tested when the step runs, not when it is queued: if the bundle has gone
        // by then, the request finishes without an asset.
        AssetPtr asset = self ? self->LoadAsset(name) : nullptr;
        request->SetAssets(asset ? std::vector<AssetPtr>{asset} : std::vector<AssetPtr>{});
        request->Finish(asset ? "" : "no asset " + name);
        return true;
    });
    return request;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAllAssetsAsync() {
    auto request = std::make_shared<AssetBundleRequest>();
    Ref<AssetBundle> self(this);
    System().Queue([request, self] {
        request->SetAssets(self ? self->LoadAllAssets() : std::vector<AssetPtr>{});
        // No error text is passed, even when the bundle has gone or was unloaded; a caller can
        // tell only by the empty list.
        request->Finish();
        return true;
    });
    return request;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (!_loaded) return;
    // Cleared before the calls below, so an Unload reached again from within them returns at once.
    _loaded = false;
    Engine::Current().Resources().Unmount(*this, unloadAllLoadedObjects);
    System().Remove(*this);
}

const std::vector<std::string>& AssetBundle::Files() const {
    return _archive->Files();
}

std::optional<std::string> AssetBundle::Read(const std::string& file) const {
    std::string error;
    std::optional<std::string> bytes = _archive->Read(file, error);
    // The reason is logged here with the bundle's file, so a caller only has to handle the empty
    // result.
    if (!bytes) Console::Error("AssetBundle " + _file.string() + ": " + error);
    return bytes;
}

}  // namespace Stage
