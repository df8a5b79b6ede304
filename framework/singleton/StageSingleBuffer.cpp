/*
 * Keeps a list of managers without owning them, so that Clear can tear down their scene objects
 * together.
 */
#include "framework/singleton/StageSingleBuffer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "framework/log/Log.h"

namespace TrellEngine {

void StageSingleBuffer::AddSingle(Stage::Component* single) {
    if (!single) return;
    const bool known = std::any_of(SingleBuffer.begin(), SingleBuffer.end(),
                                   [single](const auto& ref) { return ref.Get() == single; });
    if (!known) SingleBuffer.emplace_back(single);
}

void StageSingleBuffer::Clear() {
    for (const auto& ref : SingleBuffer) {
        Stage::Component* single = ref.Get();
        // An object marked for destruction stays live until its frame ends, so an empty reference
        // alone would not reveal it.
        if (!single || single->Owner().IsMarkedForDestruction()) continue;
        Log::Debug("single: " + single->Owner().ToString());
        Stage::Destroy(&single->Owner());
    }
    SingleBuffer.clear();
}

}  // namespace TrellEngine
