#include "engine/native/NativeCalls.h"

#include "engine/native/internal/NullNativeCalls.h"

namespace Stage {

std::unique_ptr<NativeCalls> MakeNativeCalls(PlatformKind platform) {
    // No JNI back end is built on this machine: even a run that pretends to be Android gets the
    // implementation without a Java side, and tests install a recording one.
    (void)platform;
    return std::make_unique<NullNativeCalls>();
}

}  // namespace Stage
