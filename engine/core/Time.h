#pragma once
// Time: the frame clock of the running engine, in seconds (game time is scaled, unscaled is not).

#include <cstdint>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"

namespace Stage {

class Time {
public:
    static float Now() { return static_cast<float>(Engine::Current().GameTime()); }
    static float Delta() { return static_cast<float>(Engine::Current().DeltaTime()); }
    static float Unscaled() { return static_cast<float>(Engine::Current().UnscaledTime()); }
    static float UnscaledDelta() { return static_cast<float>(Engine::Current().UnscaledDeltaTime()); }
    static std::int64_t FrameCount() { return Engine::Current().FrameCount(); }
    static float Scale() { return static_cast<float>(Engine::Current().TimeScale()); }
    static void SetScale(float scale) { Engine::Current().SetTimeScale(scale); }
    static float FixedStep() { return static_cast<float>(Engine::Current().FixedStep()); }
    /// The wall clock's current local date and time (replaceable in tests).
    static Clock::TimePoint WallNow() { return Engine::Current().WallClock().Now(); }
    static LocalDateTime LocalNow() { return Clock::ToLocal(WallNow()); }
};

}  // namespace Stage
