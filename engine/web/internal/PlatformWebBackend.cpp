/*
 * Fixes the platform's back end at compile time: fetch under Emscripten, libcurl elsewhere.
 */
#include "engine/web/internal/WebBackend.h"

namespace Stage {

std::unique_ptr<WebBackend> MakePlatformWebBackend() {
#ifdef __EMSCRIPTEN__
    return MakeFetchWebBackend();
#else
    return MakeCurlWebBackend();
#endif
}

}  // namespace Stage
