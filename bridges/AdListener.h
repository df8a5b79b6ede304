#pragma once
// AdListener: our side of the Java interface "com.trellworks.ad.AdListener". The Java ad bridge
// calls OnRewarded on a thread of its choosing once a rewarded ad has paid out; the listener only
// counts the call, and the ad manager runs the pending reward on the main loop.

#include <atomic>
#include <cstdint>
#include <string>

#include "engine/native/NativeCalls.h"

namespace TrellEngine {

class AdListener : public Stage::NativeProxy {
public:
    static constexpr const char* InterfaceName = "com.trellworks.ad.AdListener";

    AdListener() : Stage::NativeProxy(InterfaceName) {}

    /// A reward was earned. Any thread; `state` means nothing to the game.
    void OnRewarded(std::int32_t state);
    /// The rewards earned since the last call, and forgets them. Main thread.
    int TakeRewards() { return _rewards.exchange(0); }

    /// "OnRewarded" with one int; other methods are not part of the interface and do nothing.
    Stage::NativeValue OnCall(const std::string& method, const Stage::NativeArgs& args) override;

private:
    std::atomic<int> _rewards{0};
};

}  // namespace TrellEngine
