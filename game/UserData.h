#pragma once
// UserData: the saved player profile. Its fields, in this order, are the keys of its JSON text.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace Mirel {

struct UserData {
    std::int32_t Coin = 0;
    std::int32_t Record = 0;
    std::int32_t MapId = 1;
    std::int32_t PlayCount = 0;
    std::vector<std::int32_t> NnLockSkins{0};
    std::int32_t CurSkinId = 0;
    std::vector<std::int32_t> NnLockToufus{0};
    std::int32_t CurToufuId = 0;
    bool IsSound = true;
    bool IsShake = true;

    /// The compact JSON text: the ten keys in field order, no white space.
    std::string ToJson() const;
    /// Reads a profile text. Missing keys (or values of the wrong kind) keep their defaults and
    /// unknown keys are ignored; empty when the text is not a JSON object. Each value of the wrong
    /// kind adds one line naming its field to `dropped`, when given.
    static std::optional<UserData> FromJson(const std::string& text,
                                            std::vector<std::string>* dropped = nullptr);

    /// Mends values that would trap the player (a skin or tofu id outside the catalogue, a level
    /// below 1, negative counts) and returns one line per value it changed. An id in range that
    /// is not owned stays.
    std::vector<std::string> Sanitise(std::int32_t skinCount, std::int32_t tofuCount);

    bool operator==(const UserData&) const = default;
};

/// `field + delta`, held at the limits of the profile's 32-bit fields instead of wrapping.
inline void AddSaturating(std::int32_t& field, std::int64_t delta) {
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    const std::int64_t sum = static_cast<std::int64_t>(field) + delta;
    field = static_cast<std::int32_t>(sum < lo ? lo : (sum > hi ? hi : sum));
}

}  // namespace Mirel
