#pragma once
// AdConfig: one promoted app's configuration, read from its slot's "config.json" on the house-ad
// host. Members missing from the JSON object (or of the wrong type) keep their defaults; others
// are ignored.

#include <cstdint>
#include <optional>
#include <string>

namespace TrellEngine {

class AdConfig {
public:
    std::string GameId;
    /// "Chinese|English|Japanese".
    std::string GameName;
    /// The store package id (Android application id).
    std::string Pkg;
    /// 1 or more: available on Android.
    std::int32_t Android = 0;
    std::int32_t IOS = 0;
    std::int32_t Insert = 0;
    std::int32_t Banner = 0;
    std::int32_t RewardVideo = 0;

    /// The configuration in `text`; none for an empty text or one that is not a JSON object
    /// (set in `error` for the latter).
    static std::optional<AdConfig> Parse(const std::string& text, std::string& error);
    /// The name in the player's language; a name of fewer than three parts shows its first part.
    std::string NameInLanguage() const;
};

}  // namespace TrellEngine
