/*
 * Text helpers for splitting lines, spacing out field names and building the registry's machine
 * keys. SplitToLines calls ReadLine until it returns nullopt, with the position carrying the
 * progress between calls.
 */
#include "framework/velt/Utility.h"

#include "engine/core/Errors.h"

namespace VeltEngine {
namespace {

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

std::optional<std::string> Utility::Text::ReadLine(std::string_view text, std::size_t& position) {
    // Text ending in a line break yields no extra empty line: "a\n" gives just "a".
    if (position >= text.size()) return std::nullopt;
    const std::size_t end = text.find_first_of("\r\n", position);
    if (end == std::string_view::npos) {
        std::string rest(text.substr(position));
        position = text.size();
        return rest;
    }
    std::string line(text.substr(position, end - position));
    position = end + 1;
    // A "\r\n" pair counts as one break: in "a\r\nb" the position goes from 2 to 3, so no empty
    // line appears between them.
    if (text[end] == '\r' && position < text.size() && text[position] == '\n') ++position;
    return line;
}

std::vector<std::string> Utility::Text::SplitToLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t position = 0;
    while (std::optional<std::string> line = ReadLine(text, position)) lines.push_back(std::move(*line));
    return lines;
}

std::string Utility::Text::FieldNameForDisplay(std::string_view fieldName) {
    if (fieldName.starts_with("m_")) fieldName.remove_prefix(2);
    // The look-around rule by hand (std::regex has no look-behind): every capital is judged by
    // its neighbours in the name as it stands after removing the prefix.
    std::string spaced;
    // At most one space is added per character, so twice the length suffices.
    spaced.reserve(fieldName.size() * 2);
    for (std::size_t i = 0; i < fieldName.size(); ++i) {
        const char c = fieldName[i];
        const bool afterLower = i > 0 && IsLower(fieldName[i - 1]);
        const bool beforeLower = i + 1 < fieldName.size() && IsLower(fieldName[i + 1]);
        // A capital run stays together until its last letter starts a word: "m_maxHP" gives "max
        // HP" and "HTTPServer" gives "HTTP Server".
        if (IsUpper(c) && (afterLower || beforeLower)) spaced += ' ';
        spaced += c;
    }
    // A leading capital before a lower-case letter also gets a space, as in " Speed", which is
    // trimmed here.
    std::size_t start = 0;
    while (start < spaced.size() && IsBlank(spaced[start])) ++start;
    return spaced.substr(start);
}

std::string Utility::Text::GetFullName(const Type* type, std::string_view name) {
    if (!type) throw Stage::ArgumentError("Type is invalid.");
    // An empty name gives the bare type name with no trailing dot; "Walk" on Game::Hero gives
    // "Game::Hero.Walk".
    if (name.empty()) return type->FullName();
    return type->FullName() + "." + std::string(name);
}

}  // namespace VeltEngine
