/*
 * Walks a folder tree with a stack of folders still to list instead of recursion, passing files
 * and listing failures to the two callbacks.
 */
#include "engine/assets/FolderWalk.h"

#include <vector>

namespace Stage {
namespace fs = std::filesystem;

void WalkFiles(const fs::path& root, const std::function<void(const fs::path&)>& onFile,
               const std::function<void(const fs::path& folder, const std::string& error)>& onUnreadable) {
    std::vector<fs::path> folders{root};
    while (!folders.empty()) {
        const fs::path folder = std::move(folders.back());
        folders.pop_back();
        std::error_code ec;
        fs::directory_iterator it(folder, ec);
        for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
            std::error_code kind;
            if (it->symlink_status(kind).type() == fs::file_type::directory)
                folders.push_back(it->path());
            else if (it->is_regular_file(kind))
                onFile(it->path());
        }
        // A failure part-way through ends the loop as well, so files already passed on stay
        // reported; a root that cannot be opened also lands here.
        if (ec) onUnreadable(folder, ec.message());
    }
}

}  // namespace Stage
