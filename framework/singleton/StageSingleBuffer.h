#pragma once
// The managers that have woken up, in wake-up order.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EngineScoped.h"

namespace TrellEngine {

class StageSingleBuffer {
public:
    /// Entries whose object is gone read as empty and are skipped by Clear.
    static inline Stage::EngineScoped<std::vector<Stage::Ref<Stage::Component>>> SingleBuffer;

    static void AddSingle(Stage::Component* single);
    /// Destroys the scene object of every registered manager and empties the list.
    static void Clear();
};

}  // namespace TrellEngine
