/*
 * Renders native values, argument lists and handles as short text for logs. Both describe
 * functions end in one visitor over the variant, and objects read the same there as when streamed.
 * Suffixes keep apart types that would otherwise print alike.
 */
#include "engine/native/NativeValue.h"

#include <fmt/format.h>

namespace Stage {
namespace {

std::string DescribeObject(const NativeObject& object) {
    if (object.IsNull()) return "null";
    return fmt::format("{}@{}", object.className, object.id);
}

// One overload per variant alternative, so std::visit picks by the exact held type, without
// conversions.
struct Describer {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(std::int32_t i) const { return std::to_string(i); }
    std::string operator()(std::int64_t l) const { return std::to_string(l) + "L"; }
    // The suffix tells a float from a double: 1.5 prints as 1.5f here and as 1.5 below.
    std::string operator()(float f) const { return fmt::format("{}f", f); }
    std::string operator()(double d) const { return fmt::format("{}", d); }
    std::string operator()(const std::vector<std::int64_t>& longs) const {
        std::string out = "[";
        // The separator precedes each element but the first; an empty array gives [].
        for (std::size_t i = 0; i < longs.size(); ++i)
            out += (i ? ", " : "") + std::to_string(longs[i]) + "L";
        return out + "]";
    }
    std::string operator()(const NativeObject& object) const { return DescribeObject(object); }
};

}  // namespace

std::string DescribeNativeValue(const NativeValue& value) {
    return std::visit(Describer{}, value);
}

std::string DescribeNativeArgs(const NativeArgs& args) {
    std::string out;
    // No arguments give an empty string; callers add the parentheses.
    for (std::size_t i = 0; i < args.size(); ++i) out += (i ? ", " : "") + DescribeNativeValue(args[i]);
    return out;
}

std::ostream& operator<<(std::ostream& out, const NativeClass& cls) {
    return out << (cls.IsNull() ? std::string("null") : fmt::format("class {}@{}", cls.name, cls.id));
}

std::ostream& operator<<(std::ostream& out, const NativeObject& object) {
    return out << DescribeObject(object);
}

}  // namespace Stage
