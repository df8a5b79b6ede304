/*
 * Turns the player profile into JSON text and back, and mends values that parse but make no sense.
 * FromJson starts from a default UserData and replaces a field only when its value has the right
 * type and fits 32 bits. Ranges are left to Sanitise, which the caller runs separately with the
 * catalogue sizes, so a profile fresh from FromJson can still hold level 0 or an unknown skin id.
 */
#include "game/UserData.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/assets/JsonText.h"

namespace Mirel {
namespace {

using Json = nlohmann::ordered_json;

bool IsInt32(const Json& v) {
    if (!v.is_number_integer()) return false;
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
    const auto n = v.get<std::int64_t>();
    return n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max();
}

/// Reads the field `key` when it holds a value that `take` accepts (returning true); a value it
/// refuses keeps the default and is reported.
template <class Take>
void Read(const Json& object, const char* key, const char* kind, std::vector<std::string>* dropped,
          Take&& take) {
    const auto it = object.find(key);
    // `take` stores the value as it accepts it, so it must run before the test of `dropped`: a
    // null list silences the report, not the reading.
    if (it == object.end() || take(*it) || !dropped) return;
    std::string value = it->dump();
    if (value.size() > 40) value = value.substr(0, 40) + "...";
    dropped->push_back(std::string("profile: ") + key + " holds " + value + ", not " + kind +
                       "; using the default");
}

void Read(const Json& object, const char* key, std::int32_t& field, std::vector<std::string>* dropped) {
    Read(object, key, "a whole number of 32 bits", dropped, [&](const Json& v) {
        if (!IsInt32(v)) return false;
        field = v.get<std::int32_t>();
        return true;
    });
}

void Read(const Json& object, const char* key, bool& field, std::vector<std::string>* dropped) {
    Read(object, key, "true or false", dropped, [&](const Json& v) {
        if (!v.is_boolean()) return false;
        field = v.get<bool>();
        return true;
    });
}

void Read(const Json& object, const char* key, std::vector<std::int32_t>& field,
          std::vector<std::string>* dropped) {
    Read(object, key, "a list of whole numbers of 32 bits", dropped, [&](const Json& v) {
        if (!v.is_array()) return false;
        // Items gather in a local list that replaces the field only after the last one has passed.
        // An empty array is accepted and empties the field.
        std::vector<std::int32_t> values;
        for (const Json& item : v) {
            if (!IsInt32(item)) return false;  // a damaged list keeps the default rather than half of itself
            values.push_back(item.get<std::int32_t>());
        }
        field = std::move(values);
        return true;
    });
}

void Mend(std::vector<std::string>& lines, const char* key, std::int32_t& field, bool sound,
          std::int32_t fallback) {
    if (sound) return;
    // Built before the field is overwritten, so the line shows the refused number: "profile: MapId
    // 0 is out of range, using 1".
    lines.push_back(std::string("profile: ") + key + " " + std::to_string(field) +
                    " is out of range, using " + std::to_string(fallback));
    field = fallback;
}

}  // namespace

std::vector<std::string> UserData::Sanitise(std::int32_t skinCount, std::int32_t tofuCount) {
    std::vector<std::string> lines;
    Mend(lines, "Coin", Coin, Coin >= 0, 0);
    Mend(lines, "Record", Record, Record >= 0, 0);
    Mend(lines, "MapId", MapId, MapId >= 1, 1);
    Mend(lines, "PlayCount", PlayCount, PlayCount >= 0, 0);
    // Ids count from 0: with a skinCount of 4, ids 0 to 3 stay and 4 becomes 0.
    Mend(lines, "CurSkinId", CurSkinId, CurSkinId >= 0 && CurSkinId < skinCount, 0);
    Mend(lines, "CurToufuId", CurToufuId, CurToufuId >= 0 && CurToufuId < tofuCount, 0);
    return lines;
}

std::string UserData::ToJson() const {
    // ordered_json keeps keys in the order they are first assigned, so the order of these lines is
    // the key order of the text.
    Json j;
    j["Coin"] = Coin;
    j["Record"] = Record;
    j["MapId"] = MapId;
    j["PlayCount"] = PlayCount;
    j["NnLockSkins"] = NnLockSkins;
    j["CurSkinId"] = CurSkinId;
    j["NnLockToufus"] = NnLockToufus;
    j["CurToufuId"] = CurToufuId;
    j["IsSound"] = IsSound;
    j["IsShake"] = IsShake;
    return j.dump();
}

std::optional<UserData> UserData::FromJson(const std::string& text, std::vector<std::string>* dropped) {
    std::string error;
    const std::optional<Json> parsed = Stage::ParseJsonText(text, error);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    const Json& j = *parsed;
    UserData data;
    Read(j, "Coin", data.Coin, dropped);
    Read(j, "Record", data.Record, dropped);
    Read(j, "MapId", data.MapId, dropped);
    Read(j, "PlayCount", data.PlayCount, dropped);
    Read(j, "NnLockSkins", data.NnLockSkins, dropped);
    Read(j, "CurSkinId", data.CurSkinId, dropped);
    Read(j, "NnLockToufus", data.NnLockToufus, dropped);
    Read(j, "CurToufuId", data.CurToufuId, dropped);
    Read(j, "IsSound", data.IsSound, dropped);
    Read(j, "IsShake", data.IsShake, dropped);
    return data;
}

}  // namespace Mirel
