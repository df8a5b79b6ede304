#pragma once
// UserData: the saved player profile. Its fields, in this order, are the keys of its JSON text.

#include <cstdint>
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
    /// unknown keys are ignored; empty when the text is not a JSON object.
    static std::optional<UserData> FromJson(const std::string& text);

    bool operator==(const UserData&) const = default;
};

}  // namespace Mirel
