#include "bridges/AdListener.h"

#include "framework/log/Log.h"

namespace TrellEngine {

void AdListener::OnRewarded(std::int32_t state) {
    (void)state;
    _rewards.fetch_add(1);
}

Stage::NativeValue AdListener::OnCall(const std::string& method, const Stage::NativeArgs& args) {
    if (method == "OnRewarded") {
        const auto* state = args.empty() ? nullptr : std::get_if<std::int32_t>(&args.front());
        // The state is never read, so a call without one still grants the reward.
        OnRewarded(state ? *state : 0);
        return {};
    }
    Log::Warning("AdListener: the Java side called unknown method " + method);
    return {};
}

}  // namespace TrellEngine
