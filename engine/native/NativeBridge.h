#pragma once
// NativeBridge: the engine module that holds the native-call implementation of the run. It starts
// with the platform's implementation; tests replace it with a RecordingNativeCalls.

#include <memory>
#include <type_traits>

#include "engine/core/Engine.h"
#include "engine/native/NativeCalls.h"

namespace Stage {

class NativeBridge : public EngineModule {
public:
    explicit NativeBridge(Engine& engine);

    /// The implementation of the running engine's bridge (made on first use).
    static NativeCalls& Current();

    NativeCalls& Calls() { return *_calls; }
    /// Installs `calls` (not null) and returns it; handles from the previous implementation mean
    /// nothing to the new one.
    template <class T>
    requires std::is_base_of_v<NativeCalls, T> T& SetImplementation(std::unique_ptr<T> calls) {
        T* installed = calls.get();
        Replace(std::move(calls));  // refuses null
        return *installed;
    }

private:
    void Replace(std::unique_ptr<NativeCalls> calls);
    std::unique_ptr<NativeCalls> _calls;
};

}  // namespace Stage
