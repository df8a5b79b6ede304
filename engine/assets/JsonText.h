#pragma once
// Parsing JSON text that comes from files: a bounded nesting depth (a damaged or hostile file nested
// a hundred thousand levels deep must not exhaust the stack of whatever walks it afterwards) and
// every parser failure, numbers out of range included, reported as text instead of raised.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Stage {

/// The deepest nesting of arrays and objects accepted in a file.
inline constexpr int kMaxJsonDepth = 128;

/// The parsed value, or nullopt with `error` saying why (not JSON, a number out of range, nested
/// deeper than kMaxJsonDepth).
std::optional<nlohmann::ordered_json> ParseJsonText(std::string_view text, std::string& error);

}  // namespace Stage
