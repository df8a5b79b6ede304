/*
 * Turns the profile into JSON text and back, one field at a time, so a bad entry costs only its
 * own field. FromJson checks the kind and 32-bit range of a value, not its meaning. Sanitise does
 * that with the catalogue sizes, and the caller has to run it, as FromJson does not.
 */
#include "game/UserData.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/assets/JsonText.h"

namespace Mirel {
namespace {

using Json = nlohmann::ordered_json;

// Refuses fractions and numbers that do not fit, such as 3000000000. Unsigned values are tested
// first, because a very large one read as int64 would turn negative.
bool IsInt32(const Json& v) {
    if (!v.is_number_integer()) return false;
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
    const auto n = v.get<std::int64_t>();
    return n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max();
}

void Read(const Json& object, const char* key, std::int32_t& field) {
    const auto it = object.find(key);
    if (it != object.end() && IsInt32(*it)) field = it->get<std::int32_t>();
}

void Read(const Json& object, const char* key, bool& field) {
    const auto it = object.find(key);
    if (it != object.end() && it->is_boolean()) field = it->get<bool>();
}

// Fills a separate list first, so [0, 2, "x"] leaves the field untouched. An empty array is
// accepted and empties the field.
void Read(const Json& object, const char* key, std::vector<std::int32_t>& field) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_array()) return;
    std::vector<std::int32_t> values;
    for (const Json& v : *it) {
        if (!IsInt32(v)) return;  // a damaged list keeps the default rather than half of itself
        values.push_back(v.get<std::int32_t>());
    }
    field = std::move(values);
}

void Mend(std::vector<std::string>& lines, const char* key, std::int32_t& field, bool sound,
          std::int32_t fallback) {
    if (sound) return;
    // The message needs the bad value, so it is built before the field is overwritten.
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
    // With 5 skins the ids 0 to 4 pass and 5 becomes 0. With a count of 0 no id passes, and each
    // call reports the field again.
    Mend(lines, "CurSkinId", CurSkinId, CurSkinId >= 0 && CurSkinId < skinCount, 0);
    Mend(lines, "CurToufuId", CurToufuId, CurToufuId >= 0 && CurToufuId < tofuCount, 0);
    return lines;
}

std::string UserData::ToJson() const {
    // ordered_json keeps insertion order, so the order of the lines below is the order of the keys
    // in the text.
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

std::optional<UserData> UserData::FromJson(const std::string& text) {
    std::string error;
    const std::optional<Json> parsed = Stage::ParseJsonText(text, error);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    const Json& j = *parsed;
    // Starts from the defaults, which Read leaves in place for a key it cannot use.
    UserData data;
    Read(j, "Coin", data.Coin);
    Read(j, "Record", data.Record);
    Read(j, "MapId", data.MapId);
    Read(j, "PlayCount", data.PlayCount);
    Read(j, "NnLockSkins", data.NnLockSkins);
    Read(j, "CurSkinId", data.CurSkinId);
    Read(j, "NnLockToufus", data.NnLockToufus);
    Read(j, "CurToufuId", data.CurToufuId);
    Read(j, "IsSound", data.IsSound);
    Read(j, "IsShake", data.IsShake);
    return data;
}

}  // namespace Mirel
