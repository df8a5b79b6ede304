#include "engine/core/EngineScoped.h"

#include <vector>

namespace Stage::detail {
namespace {

std::vector<Delegate<>>& Resets() {
    // Never destroyed: statics of other files register here during their own initialisation and
    // must find it whatever the order.
    static auto* resets = new std::vector<Delegate<>>();
    return *resets;
}

}  // namespace

void AddEngineScopedReset(Delegate<> reset) {
    Resets().push_back(std::move(reset));
}

void ResetEngineScopedState() {
    for (const auto& reset : Resets()) reset.CallIfLive();
}

}  // namespace Stage::detail
