#pragma once
// The key of the event bus: a text compared by value, or null. Null exists because callers may hand
// over a null C string; the bus rejects it with an argument error instead of crashing on it.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace TrellEngine {

class EventKey {
public:
    EventKey(std::nullptr_t) {}
    /// A null pointer gives the null key.
    EventKey(const char* text) {
        if (text != nullptr) _text = text;
    }
    EventKey(std::string text) : _text(std::move(text)) {}
    EventKey(std::string_view text) : _text(std::string(text)) {}

    bool IsNull() const { return !_text.has_value(); }
    /// The key's text; empty for the null key, as log lines show it.
    std::string ToString() const { return _text.value_or(std::string()); }

    bool operator==(const EventKey&) const = default;

    struct Hash {
        std::size_t operator()(const EventKey& key) const {
            return key._text ? std::hash<std::string>()(*key._text) : 0;
        }
    };

private:
    std::optional<std::string> _text;
};

}  // namespace TrellEngine
