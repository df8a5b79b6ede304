#pragma once
// A type's simple name (no namespace, no template arguments' namespaces stripped) at compile time,
// taken from the compiler's own spelling of the function signature.

#include <string>
#include <string_view>

namespace Stage {

namespace detail {
template <class T>
constexpr std::string_view RawTypeName() {
    // g++: "constexpr std::string_view Stage::detail::RawTypeName() [with T = Ns::Name; ...]"
    constexpr std::string_view fn = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    constexpr auto start = fn.find(marker) + marker.size();
    constexpr auto end = fn.find_first_of(";]", start);
    return fn.substr(start, end - start);
}

constexpr std::string_view StripNamespace(std::string_view full) {
    // The last "::" outside template brackets.
    int depth = 0;
    size_t cut = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        if (full[i] == '<') ++depth;
        if (full[i] == '>') --depth;
        if (depth == 0 && full[i] == ':' && i + 1 < full.size() && full[i + 1] == ':') cut = i + 2;
    }
    return full.substr(cut);
}
}  // namespace detail

/// "TrellEngine::SSoundManager" gives "SSoundManager".
template <class T>
constexpr std::string_view SimpleTypeName() {
    return detail::StripNamespace(detail::RawTypeName<T>());
}

/// The full, namespace-qualified name.
template <class T>
constexpr std::string_view FullTypeName() {
    return detail::RawTypeName<T>();
}

}  // namespace Stage
