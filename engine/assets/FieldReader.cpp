/*
 * Reads typed values out of a JSON object, with a fallback for what is absent, null or of the
 * wrong kind. The typed readers go through Find, which notes each key asked for; a present but
 * unusable value is logged by Fail and loading goes on. UnreadKeys compares those notes with the
 * object, so its answer is complete only after the loader has finished. The helpers at the top
 * validate without logging and leave the message to their caller.
 */
#include "engine/assets/FieldReader.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"

namespace Stage {
namespace {

using Json = FieldReader::Json;

std::optional<float> Number(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    return value.get<float>();
}

/// Exactly `size` numbers.
bool NumberArray(const Json& value, std::size_t size, float* out) {
    if (!value.is_array() || value.size() != size) return false;
    for (std::size_t i = 0; i < size; ++i) {
        const std::optional<float> n = Number(value[i]);
        if (!n) return false;
        out[i] = *n;
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> HexColor(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    // Two digits make one channel: #ff8000 gives 255/255 = 1, 128/255 or about 0.502, and 0. With
    // 7 characters the loop ends after i = 2 and alpha keeps its 1; with 9 it fills alpha too.
    for (std::size_t i = 0; 1 + 2 * i < text.size(); ++i) {
        const int high = HexDigit(text[1 + 2 * i]);
        const int low = HexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<Color> ArrayColor(const Json& value) {
    float channels[4] = {1, 1, 1, 1};
    // A three-number list fails the first test on its length, before anything is written, so alpha
    // is still 1 when the second test fills the other channels.
    if (!NumberArray(value, 4, channels) && !NumberArray(value, 3, channels)) return std::nullopt;
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

FieldReader::FieldReader(const Json& fields, std::string context)
    : _fields(fields), _context(std::move(context)) {}

// Does not note the key, so one tested only here still shows up in UnreadKeys.
bool FieldReader::Has(std::string_view key) const {
    const auto it = _fields.find(key);
    return it != _fields.end() && !it->is_null();
}

const Json* FieldReader::Find(std::string_view key) {
    // Noted whatever the look-up finds, so a key present with null counts as read and UnreadKeys
    // leaves it out.
    _read.emplace(key);
    const auto it = _fields.find(key);
    return it == _fields.end() || it->is_null() ? nullptr : &*it;
}

void FieldReader::Fail(std::string_view key, std::string_view what) const {
    Console::Error(_context + ": field '" + std::string(key) + "' " + std::string(what));
}

bool FieldReader::Bool(std::string_view key, bool fallback) {
    const Json* value = Find(key);
    if (!value) return fallback;
    if (value->is_boolean()) return value->get<bool>();
    Fail(key, "must be true or false");
    return fallback;
}

int FieldReader::Int(std::string_view key, int fallback) {
    const Json* value = Find(key);
    if (!value) return fallback;
    if (value->is_number_integer()) {
        // The JSON parser stores non-negative whole numbers as unsigned, so each kind has its own
        // range check; read as signed, 18446744073709551615 would turn into -1 and pass.
        // 3000000000 exceeds 2147483647 and gives the fallback, while 3.0 is a float and never
        // gets here.
        if (value->is_number_unsigned()) {
            const auto n = value->get<std::uint64_t>();
            if (n <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(n);
        } else {
            const auto n = value->get<std::int64_t>();
            if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
                return static_cast<int>(n);
        }
        Fail(key, "is out of range for a whole number");
        return fallback;
    }
    Fail(key, "must be a whole number");
    return fallback;
}

float FieldReader::Float(std::string_view key, float fallback) {
    const Json* value = Find(key);
    if (!value) return fallback;
    if (const auto n = Number(*value)) return *n;
    Fail(key, "must be a number");
    return fallback;
}

std::string FieldReader::String(std::string_view key, std::string fallback) {
    const Json* value = Find(key);
    if (!value) return fallback;
    if (value->is_string()) return value->get<std::string>();
    Fail(key, "must be a string");
    return fallback;
}

// Inside the class the name Vec2 means this method, so the parameter type has to be written
// Stage::Vec2; Vec3 and Color need the same.
Vec2 FieldReader::Vec2(std::string_view key, Stage::Vec2 fallback) {
    const Json* value = Find(key);
    if (!value) return fallback;
    float v[2];
    if (NumberArray(*value, 2, v)) return {v[0], v[1]};
    Fail(key, "must be [x, y]");
    return fallback;
}

Vec3 FieldReader::Vec3(std::string_view key, Stage::Vec3 fallback) {
    const Json* value = Find(key);
    if (!value) return fallback;
    float v[3];
    if (NumberArray(*value, 3, v)) return {v[0], v[1], v[2]};
    Fail(key, "must be [x, y, z]");
    return fallback;
}

Color FieldReader::Color(std::string_view key, Stage::Color fallback) {
    const Json* value = Find(key);
    if (!value) return fallback;
    const std::optional<Stage::Color> color =
        value->is_string() ? HexColor(value->get<std::string>()) : ArrayColor(*value);
    if (color) return *color;
    Fail(key, "must be a colour: \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a] from 0 to 1");
    return fallback;
}

std::vector<std::string> FieldReader::Strings(std::string_view key) {
    const Json* value = Find(key);
    std::vector<std::string> out;
    if (!value) return out;
    if (value->is_array()) {
        // Stopping at the first non-string leaves out shorter than the list: ["a", 3, "b"] gives 1
        // against 3, so the whole list is refused. An empty list gives 0 against 0 and is
        // accepted.
        for (const Json& item : *value) {
            if (!item.is_string()) break;
            out.push_back(item.get<std::string>());
        }
        if (out.size() == value->size()) return out;
    }
    Fail(key, "must be a list of strings");
    return {};
}

const Json* FieldReader::Raw(std::string_view key) {
    return Find(key);
}

std::optional<std::string> FieldReader::PathAt(std::string_view key, std::string_view what) {
    const Json* value = Find(key);
    if (!value) return std::nullopt;
    if (!value->is_string()) {
        Fail(key, "must be " + std::string(what));
        return std::nullopt;
    }
    std::string path = value->get<std::string>();
    // An empty string counts as no path and is not logged, just like an absent key.
    if (path.empty()) return std::nullopt;
    return path;
}

std::vector<std::string> FieldReader::UnreadKeys() const {
    std::vector<std::string> out;
    // Goes through the top-level keys only; what lies inside a value handed out by Raw is not
    // examined.
    for (const auto& [key, value] : _fields.items())
        if (!_read.contains(key)) out.push_back(key);
    return out;
}

ResourceStore& FieldReader::Store() {
    return Engine::Current().Resources();
}

}  // namespace Stage
