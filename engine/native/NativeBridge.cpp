/*
 * Owns the engine's native-call implementation, chosen by platform at construction and replaceable
 * later.
 */
#include "engine/native/NativeBridge.h"

#include "engine/core/Errors.h"

namespace Stage {

NativeBridge::NativeBridge(Engine& engine) : _calls(MakeNativeCalls(engine.Platform())) {}

NativeCalls& NativeBridge::Current() {
    return Engine::Current().Module<NativeBridge>().Calls();
}

void NativeBridge::Replace(std::unique_ptr<NativeCalls> calls) {
    // Checked before the move, so a refused null leaves the old implementation working.
    if (!calls) throw ArgumentError("NativeBridge needs an implementation, got none");
    _calls = std::move(calls);
}

}  // namespace Stage
