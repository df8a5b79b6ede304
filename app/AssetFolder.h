#pragma once
// Where the running game finds its assets: the folder --assets names, else the installed copy
// beside the executable (PREFIX/bin/lumbra reads PREFIX/share/lumbra/assets), else an "assets"
// folder next to it, else the source tree the program was built from.

#include <filesystem>
#include <string>

namespace Lumbra {

struct AssetFolder {
    std::filesystem::path path;
    /// Empty when a folder was found.
    std::string error;
};

/// `requested` is the --assets value (empty when not given); `executable` the program's own path.
/// A folder counts only when it holds "Resources".
AssetFolder FindAssetFolder(const std::string& requested, const std::filesystem::path& executable,
                            const std::filesystem::path& builtFrom);

/// The running program's own path, empty when the system does not say.
std::filesystem::path ExecutablePath();

}  // namespace Lumbra
