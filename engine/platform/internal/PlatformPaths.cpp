/*
 * Turns the folder string SDL allocates into a path, which copies it before SDL_free releases the
 * buffer.
 */
#include "engine/platform/internal/PlatformPaths.h"

#include <SDL.h>

namespace Stage {

std::filesystem::path DefaultPersistentDataPath() {
    char* pref = SDL_GetPrefPath("Lumbra", "Lumbra");
    if (!pref) return std::filesystem::current_path() / "data";
    std::filesystem::path path(pref);
    SDL_free(pref);
    return path;
}

}  // namespace Stage
