#include "engine/platform/Platform.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
// EM_ASM blocks name their arguments $0, $1, ...
#pragma clang diagnostic ignored "-Wdollar-in-identifier-extension"
#include <emscripten/threading.h>
#endif

namespace Stage::Platform {

#ifdef __EMSCRIPTEN__

bool HasThreads() {
    return emscripten_has_threading_support();
}

bool OpensDevicesOffThread() {
    return false;
}

bool HostPacesFrames() {
    return true;
}

void PersistentDataChanged() {
    // The page's loader mounted the folder on IndexedDB and read it before the game started.
    // Writes that come while one copy runs are taken by a second copy after it.
    MAIN_THREAD_ASYNC_EM_ASM({
        if (Module.lumbraSyncProfile) Module.lumbraSyncProfile();
    });
}

bool OwnsPersistentData() {
    // The page's loader asked for the profile lock before the game started (no answer: no locks).
    return MAIN_THREAD_EM_ASM_INT(
               { return typeof Module.profileHeld != 'boolean' || Module.profileHeld ? 1 : 0; }) != 0;
}

void Vibrate(int milliseconds) {
    MAIN_THREAD_ASYNC_EM_ASM(
        {
            // A page may vibrate only once the player has touched it (else the browser warns).
            const active = !navigator.userActivation || navigator.userActivation.hasBeenActive;
            if (navigator.vibrate && active) navigator.vibrate($0);
        },
        milliseconds);
}

#else

bool HasThreads() {
    return true;
}

bool OpensDevicesOffThread() {
    return true;
}

bool HostPacesFrames() {
    return false;
}

void PersistentDataChanged() {}

bool OwnsPersistentData() {
    return true;
}

void Vibrate(int /*milliseconds*/) {}

#endif

}  // namespace Stage::Platform
