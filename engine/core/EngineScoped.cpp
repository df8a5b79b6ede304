#include "engine/core/EngineScoped.h"

#include <vector>

namespace Stage::detail {
namespace {

std::vector<std::function<void()>>& Resets() {
    // Never destroyed: statics of other files register here during their own initialisation and
    // must find it whatever the order.
    static auto* resets = new std::vector<std::function<void()>>();
    return *resets;
}

}  // namespace

void AddEngineScopedReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ResetEngineScopedState() {
    for (const auto& reset : Resets()) reset();
}

}  // namespace Stage::detail
