/*
 * Tests the possible asset folders in order of precedence and returns the first that holds a
 * Resources directory, or an error text with an empty path when none does.
 */
#include "engine/app/AssetFolder.h"

#include <system_error>
#include <vector>

namespace Stage {
namespace fs = std::filesystem;

namespace {

bool HoldsResources(const fs::path& folder) {
    std::error_code ec;
    // The error_code overload turns a missing or unreadable folder into false instead of an
    // exception.
    return !folder.empty() && fs::is_directory(folder / "Resources", ec);
}

}  // namespace

AssetFolder FindAssetFolder(const std::string& requested, const fs::path& executable,
                            const std::string& installName, const fs::path& builtFrom) {
    if (!requested.empty()) {
        // An explicit request is final: a bad one is an error and the other places are not tried.
        if (HoldsResources(requested)) return {fs::path(requested), {}};
        return {{}, "--assets: '" + requested + "' has no Resources folder"};
    }
    std::vector<fs::path> candidates;
    if (!executable.empty()) {
        const fs::path dir = executable.parent_path();
        // /opt/bin/game with install name game gives /opt/share/game/assets.
        if (!installName.empty()) candidates.push_back(dir.parent_path() / "share" / installName / "assets");
        candidates.push_back(dir / "assets");
    }
    if (!builtFrom.empty()) candidates.push_back(builtFrom);
    for (const fs::path& candidate : candidates)
        if (HoldsResources(candidate)) return {candidate, {}};
    return {{},
            "no asset folder found beside " +
                (executable.empty() ? std::string("the program") : executable.string()) +
                (builtFrom.empty() ? std::string() : " nor at " + builtFrom.string()) +
                "; give one with --assets DIR"};
}

}  // namespace Stage
