/*
 * Asks SDL for the writable folder and the kernel's /proc link for the program's path, each with a
 * fallback.
 */
#include "engine/platform/internal/PlatformPaths.h"

#include <SDL.h>

#include <system_error>

namespace Stage {

std::filesystem::path DefaultPersistentDataPath(const std::string& organisation,
                                                const std::string& application) {
    char* pref = SDL_GetPrefPath(organisation.c_str(), application.c_str());
    if (!pref) return std::filesystem::current_path() / "data";
    // The path takes its own copy of the text, so SDL's buffer can be freed here.
    std::filesystem::path path(pref);
    SDL_free(pref);
    return path;
}

std::filesystem::path ExecutablePath() {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self;
}

}  // namespace Stage
