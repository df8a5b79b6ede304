#pragma once
// SDKManager: the device's vibrator through the Android device bridge, and the game-wide
// vibration switch. Off Android a vibration goes to the platform's own call (the browser's), or is
// only logged where there is none.

#include <cstdint>

#include "engine/core/EngineScoped.h"
#include "engine/native/NativeValue.h"
#include "framework/singleton/StageSingleton.h"

namespace TrellEngine {

class SDKManager : public StageSingleton<SDKManager> {
public:
    /// The vibration switch: on at program start; start-up and the settings screen set it.
    static inline Stage::EngineScoped<bool> IsVibrate{true};

    /// Nothing to do: reaching it through Instance() creates the manager.
    void Init() {}
    /// One short vibration while the switch is on; `time` only shows in the log line, the
    /// vibration itself is always the fixed pattern.
    void Vibrate(std::int32_t time);
    /// True only for plain Chinese ("zh"): the Simplified and Traditional variants give false.
    bool IsChinese() const;

protected:
    void OnSetUp() override;

private:
    Stage::NativeClass _sdk;        // "com.trellworks.sdk.SdkManager", Android only
    Stage::NativeObject _instance;  // what its GetInstance returned, Android only
};

}  // namespace TrellEngine
