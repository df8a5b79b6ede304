#pragma once
// Utility::Text: line splitting, field names shown as words, and the full names that state
// machines are registered under.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/velt/Type.h"

namespace VeltEngine {

class Utility {
public:
    class Text {
    public:
        /// Every line of `text`: breaks are CR, LF or CR LF; a final break adds no empty line,
        /// empty lines between breaks stay.
        static std::vector<std::string> SplitToLines(std::string_view text);
        /// The line starting at `position`, which moves past the line's break; none at or past
        /// the end of the text.
        static std::optional<std::string> ReadLine(std::string_view text, std::size_t& position);
        /// "m_MaxSpeed" gives "Max Speed", "HPValue" gives "HP Value": a leading "m_" goes, and a
        /// blank comes before every capital that follows a lower-case letter or precedes one.
        static std::string FieldNameForDisplay(std::string_view fieldName);
        /// The type's full name, or "{type}.{name}" when `name` is not empty. Raises
        /// Stage::ArgumentError "Type is invalid." for an absent type.
        static std::string GetFullName(const Type* type, std::string_view name);
    };
};

}  // namespace VeltEngine
