#pragma once
// ADType: the ad keys. Each value equals its name; the keys travel to the Java ad bridge and to
// analytics as they are.

namespace TrellEngine {

struct ADType {
    static constexpr const char* Banner = "Banner";
    static constexpr const char* Insert = "Insert";
    static constexpr const char* RewardVideo = "RewardVideo";
    static constexpr const char* FullScreenVideo = "FullScreenVideo";
    static constexpr const char* Native = "Native";
};

}  // namespace TrellEngine
