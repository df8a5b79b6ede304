#pragma once
// Where the running app finds its assets: the folder --assets names, else the installed copy
// beside the executable (PREFIX/bin/NAME reads PREFIX/share/NAME/assets, NAME the app's install
// name), else an "assets" folder next to it, else the folder the app says it was built from.

#include <filesystem>
#include <string>

namespace Stage {

struct AssetFolder {
    std::filesystem::path path;
    /// Empty when a folder was found.
    std::string error;
};

/// `requested` is the --assets value (empty when not given); `executable` the program's own path;
/// `installName` the folder under PREFIX/share; `builtFrom` the source tree's asset folder (empty:
/// none). A folder counts only when it holds "Resources".
AssetFolder FindAssetFolder(const std::string& requested, const std::filesystem::path& executable,
                            const std::string& installName, const std::filesystem::path& builtFrom);

}  // namespace Stage
