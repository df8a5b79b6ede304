#pragma once
// Md5: the MD5 digest (RFC 1321) of bytes fed in pieces. Ours, so that no crypto library is
// needed for a checksum, in the desktop and the browser build alike.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace TrellEngine {

class Md5 {
public:
    void Update(const void* data, std::size_t size);
    /// The digest of everything fed, as 32 lower-case hex digits; the object is spent after it.
    std::string HexDigest();

private:
    void Block(const std::uint8_t* block);

    std::array<std::uint32_t, 4> _state{0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u};
    std::array<std::uint8_t, 64> _buffer{};
    std::size_t _buffered = 0;
    std::uint64_t _length = 0;  // bytes fed
};

}  // namespace TrellEngine
