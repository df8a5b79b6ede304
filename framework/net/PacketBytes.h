#pragma once
// Integer encoding of the packet format: two's complement, big-endian on the wire, or the
// machine's own order when a packet asks for it.

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace TrellEngine::Net {

template <class T>
requires std::is_integral_v<T>
void EncodeInt(T value, bool bigEndian, std::uint8_t* out) {
    using U = std::make_unsigned_t<T>;
    U u = static_cast<U>(value);
    if (!bigEndian) {
        std::memcpy(out, &u, sizeof(U));
        return;
    }
    for (int i = static_cast<int>(sizeof(U)) - 1; i >= 0; --i) {
        out[i] = static_cast<std::uint8_t>(u & 0xFFu);
        if constexpr (sizeof(U) > 1) u = static_cast<U>(u >> 8);
    }
}

template <class T>
requires std::is_integral_v<T> T DecodeInt(const std::uint8_t* in, bool bigEndian) {
    using U = std::make_unsigned_t<T>;
    U u = 0;
    if (!bigEndian) {
        std::memcpy(&u, in, sizeof(U));
    } else {
        for (std::size_t i = 0; i < sizeof(U); ++i) {
            if constexpr (sizeof(U) > 1) u = static_cast<U>(u << 8);
            u = static_cast<U>(u | in[i]);
        }
    }
    return static_cast<T>(u);
}

}  // namespace TrellEngine::Net
