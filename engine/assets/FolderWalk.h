#pragma once
// WalkFiles: every regular file below a folder, for the resource scan and the bundle builder. A
// sub-folder that cannot be listed is reported and skipped; the walk goes on with the others.
// Links to folders are not followed, so a link loop cannot trap it.

#include <filesystem>
#include <functional>
#include <string>

namespace Stage {

void WalkFiles(
    const std::filesystem::path& root, const std::function<void(const std::filesystem::path&)>& onFile,
    const std::function<void(const std::filesystem::path& folder, const std::string& error)>& onUnreadable);

}  // namespace Stage
