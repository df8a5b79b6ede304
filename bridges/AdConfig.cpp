/*
 * Turns the text of a slot's configuration into an AdConfig and picks the part of its name to
 * show. Parse starts from the defaults and lets the two readers overwrite a field only when the
 * member exists with a fitting type, so one bad member never costs the rest.
 */
#include "bridges/AdConfig.h"

#include <nlohmann/json.hpp>

#include <vector>

#include "framework/localisation/MulLanguage.h"

namespace TrellEngine {
namespace {

void ReadText(const nlohmann::json& object, const char* key, std::string& field) {
    if (auto it = object.find(key); it != object.end() && it->is_string()) field = it->get<std::string>();
}

void ReadNumber(const nlohmann::json& object, const char* key, std::int32_t& field) {
    if (auto it = object.find(key); it != object.end() && it->is_number_integer()) {
        const auto value = it->get<std::int64_t>();
        // The value is read at 64 bits first: 3000000000 is seen to be out of range and leaves the
        // default, where a direct 32-bit read would give a wrong number.
        if (value >= INT32_MIN && value <= INT32_MAX) field = static_cast<std::int32_t>(value);
    }
}

}  // namespace

std::optional<AdConfig> AdConfig::Parse(const std::string& text, std::string& error) {
    error.clear();
    // None with an empty `error` lets the caller tell an empty text from a malformed one;
    // TrellAdManager warns only about the latter.
    if (text.empty()) return std::nullopt;
    // With exceptions off, malformed text comes back as a discarded value, which the next check
    // catches.
    const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    if (object.is_discarded() || !object.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    AdConfig config;
    ReadText(object, "GameId", config.GameId);
    ReadText(object, "GameName", config.GameName);
    ReadText(object, "Pkg", config.Pkg);
    ReadNumber(object, "Android", config.Android);
    ReadNumber(object, "IOS", config.IOS);
    ReadNumber(object, "Insert", config.Insert);
    ReadNumber(object, "Banner", config.Banner);
    ReadNumber(object, "RewardVideo", config.RewardVideo);
    return config;
}

std::string AdConfig::NameInLanguage() const {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = GameName.find('|', start);
        parts.push_back(GameName.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    // "a|b|c" is cut at 1 and 3 into three parts. An empty name still gives one empty part, so
    // front() is valid.
    return parts.size() < 3 ? parts.front() : MulLanguage::GetStr(parts);
}

}  // namespace TrellEngine
