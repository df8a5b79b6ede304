#pragma once
// NumberText: floating-point numbers to and from text in the C locale, exactly: a read rounds
// correctly and a written number is the shortest text that reads back as the same value. It
// stands in for floating-point std::from_chars / std::to_chars, which not every standard library
// we build with has (libc++ 13, the browser build's).

#include <cstddef>
#include <string>
#include <string_view>

namespace Stage::NumberText {

/// Reads a number at the start of `text` in from_chars' form: an optional '-', digits with an
/// optional '.', an optional exponent, or "inf"/"infinity"/"nan" in any case; no leading blanks
/// or '+'. Returns the characters read, 0 (and `out` unchanged) when there is no number there or
/// it is out of range.
std::size_t Read(std::string_view text, double& out);
std::size_t Read(std::string_view text, float& out);

/// Reads the whole of `text` as one number.
bool ReadAll(std::string_view text, double& out);
bool ReadAll(std::string_view text, float& out);

/// The shortest text that reads back as `value` ("0.5", "1e+20", "-3", "inf", "nan").
std::string Write(double value);
std::string Write(float value);

}  // namespace Stage::NumberText
