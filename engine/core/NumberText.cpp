#include "engine/core/NumberText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace Stage::NumberText {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithWord(std::string_view text, std::string_view word) {
    if (text.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (Lower(text[i]) != word[i]) return false;
    return true;
}

/// Length of the number at the start of `text` by the grammar alone; 0 when there is none.
/// The C library's reader then sees only these characters, so its wider grammar (blanks, '+',
/// hexadecimal) never applies.
std::size_t Scan(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    const std::string_view rest = text.substr(i);
    if (StartsWithWord(rest, "infinity")) return i + 8;
    if (StartsWithWord(rest, "inf") || StartsWithWord(rest, "nan")) return i + 3;
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j])) ++j;
            i = j;
        }
    }
    return i;
}

template <class T>
T Parse(const char* text, char** end);
template <>
double Parse<double>(const char* text, char** end) {
    return std::strtod(text, end);
}
template <>
float Parse<float>(const char* text, char** end) {
    return std::strtof(text, end);
}

template <class T>
std::size_t ReadNumber(std::string_view text, T& out) {
    const std::size_t length = Scan(text);
    if (length == 0) return 0;
    const std::string copy(text.substr(0, length));
    char* end = nullptr;
    errno = 0;
    const T value = Parse<T>(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return 0;
    // Overflow is out of range as for from_chars; a value that underflows to a subnormal is kept.
    if (errno == ERANGE && (std::isinf(value) || value == 0)) return 0;
    out = value;
    return length;
}

/// The shortest digits that read back as `value`, in scientific form ("7.2e+02").
template <class T>
std::string ShortestScientific(T value) {
    char buffer[64];
    for (int precision = 0; precision < std::numeric_limits<T>::max_digits10; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision, static_cast<double>(value));
        T back{};
        if (ReadNumber(buffer, back) && back == value) break;
    }
    return buffer;
}

/// As std::to_chars without a format: of the fixed and the scientific text of the shortest
/// digits, the shorter one, the fixed one when they are as long.
template <class T>
std::string WriteNumber(T value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    const std::string sign = std::signbit(value) ? "-" : "";
    const std::string scientific = ShortestScientific(std::fabs(value));
    const std::size_t e = scientific.find('e');
    std::string digits = scientific.substr(0, e);
    if (digits.size() > 1) digits.erase(1, 1);  // the point after the first digit
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    std::string fixed;
    if (value == 0) {
        fixed = "0";
    } else if (exponent >= 0) {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        fixed = digits.size() <= whole ? digits + std::string(whole - digits.size(), '0')
                                       : digits.substr(0, whole) + "." + digits.substr(whole);
    } else {
        fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

}  // namespace

std::size_t Read(std::string_view text, double& out) {
    return ReadNumber(text, out);
}
std::size_t Read(std::string_view text, float& out) {
    return ReadNumber(text, out);
}

bool ReadAll(std::string_view text, double& out) {
    double value = 0;
    if (text.empty() || Read(text, value) != text.size()) return false;
    out = value;
    return true;
}
bool ReadAll(std::string_view text, float& out) {
    float value = 0;
    if (text.empty() || Read(text, value) != text.size()) return false;
    out = value;
    return true;
}

std::string Write(double value) {
    return WriteNumber(value);
}
std::string Write(float value) {
    return WriteNumber(value);
}

}  // namespace Stage::NumberText
