#pragma once
// The values that cross the native-call interface: Java strings, booleans, ints, longs, floats,
// doubles, long arrays and object references, plus "nothing" for void results and null.

#include <cstdint>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace Stage {

/// A class on the native side. Id 0 is "no class" (not found, or never looked up).
struct NativeClass {
    std::uint64_t id = 0;
    std::string name;

    bool IsNull() const { return id == 0; }
    bool operator==(const NativeClass&) const = default;
};

/// An object on the native side (an instance or a proxy), known by an id that the implementation
/// gave out. Id 0 is Java's null.
struct NativeObject {
    std::uint64_t id = 0;
    std::string className;

    bool IsNull() const { return id == 0; }
    bool operator==(const NativeObject&) const = default;
};

/// Integers must be written with their exact type (std::int32_t{-1}, std::int64_t{10}): the Java
/// signature depends on it. std::monostate is null or "no result".
using NativeValue = std::variant<std::monostate, std::string, bool, std::int32_t, std::int64_t, float, double,
                                 std::vector<std::int64_t>, NativeObject>;
using NativeArgs = std::vector<NativeValue>;

/// "null", "\"text\"", "true", "-1", "10L", "1.5f", "2.5", "[0L, 10L]", "com.x.Y@3".
std::string DescribeNativeValue(const NativeValue& value);
/// The arguments of a call, comma-separated, for logs.
std::string DescribeNativeArgs(const NativeArgs& args);

std::ostream& operator<<(std::ostream& out, const NativeClass& cls);
std::ostream& operator<<(std::ostream& out, const NativeObject& object);

}  // namespace Stage
