#pragma once
// The fuzz input as the one file of an archive mounted over a store's folder, so it loads
// through the store's own loaders, as a bundled or shipped file would, while the rest of the
// game's assets stay reachable from it.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/ResourceStore.h"

namespace Fuzz {

class InputArchive : public Stage::ResourceArchive {
public:
    /// `file` is its name with extension ("Fuzz/input.tpl").
    InputArchive(std::string file, std::string bytes) : _files{std::move(file)}, _bytes(std::move(bytes)) {}
    const std::vector<std::string>& Files() const override { return _files; }
    std::optional<std::string> Read(const std::string& file) const override {
        return file == _files.front() ? std::optional<std::string>(_bytes) : std::nullopt;
    }
    std::filesystem::path Origin() const override { return "fuzz"; }

private:
    std::vector<std::string> _files;
    std::string _bytes;
};

/// Mounts the archive for the life of this object, then empties what was loaded from it.
class Mounted {
public:
    Mounted(Stage::ResourceStore& store, const InputArchive& archive) : _store(store), _archive(archive) {
        _store.Mount(_archive);
    }
    ~Mounted() { _store.Unmount(_archive, true); }
    Mounted(const Mounted&) = delete;
    Mounted& operator=(const Mounted&) = delete;

private:
    Stage::ResourceStore& _store;
    const InputArchive& _archive;
};

}  // namespace Fuzz
