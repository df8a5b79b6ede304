#pragma once
// SWritePacket: an outgoing packet. The constructor writes the 28-byte header; each Write...
// appends one body value and keeps the length field equal to the packet's size. A write that
// would take the packet past LenLimit bytes is refused with an error line.

#include <cstdint>
#include <span>
#include <string_view>

#include "framework/net/SPacket.h"

namespace TrellEngine::Net {

class SWritePacket : public SPacket {
public:
    static constexpr int LenLimit = 20480;

    explicit SWritePacket(std::int16_t id);

    void WriteByte(std::uint8_t value);
    void WriteBoolean(bool value);
    void WriteShort(std::int16_t value);
    void WriteInt(std::int32_t value);
    void WriteInt64(std::int64_t value);
    /// The bytes as they are, without a length prefix.
    void WriteBytes(std::span<const std::uint8_t> bytes);
    /// A 16-bit byte count, then the UTF-8 bytes.
    void WriteString(std::string_view text);
    /// An absent (null) string is written as the empty one.
    void WriteString(const char* text) { WriteString(text ? std::string_view(text) : std::string_view()); }

private:
    template <class T>
    void WriteInteger(T value, const char* error);
    bool Fits(std::size_t size, const char* error) const;
};

}  // namespace TrellEngine::Net
