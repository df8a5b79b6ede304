/*
 * Builds an outgoing packet front to back: the constructor lays down the header through the same
 * write methods that later append the body. Each write asks Fits first and then hands its encoded
 * bytes to AddData, so a refused value leaves the packet as it was. The write methods return
 * nothing, so a refusal shows only in the log.
 */
#include "framework/net/SWritePacket.h"

#include <array>
#include <limits>

#include "framework/log/Log.h"
#include "framework/net/PacketBytes.h"

namespace TrellEngine::Net {

// The order and widths here are the wire layout: 2 + 4 + 2 + 2 + 2 + 8 + 8 = 28 bytes, with the
// length field at offset 2. The two ids are written as they stand at construction.
SWritePacket::SWritePacket(std::int16_t id) : SPacket(id) {
    WriteShort(4097);
    WriteInt(0);  // the length field, rewritten by every append
    WriteShort(0);
    WriteShort(id);
    WriteShort(0);
    WriteInt64(srcid);
    WriteInt64(desid);
}

// The header counts towards the limit, so a body has at most 20480 - 28 = 20452 bytes. At 20478
// bytes a WriteInt is refused, yet a WriteShort still fits.
bool SWritePacket::Fits(std::size_t size, const char* error) const {
    if (static_cast<std::size_t>(PacketLen()) + size > static_cast<std::size_t>(LenLimit)) {
        Log::Error(error);
        return false;
    }
    return true;
}

template <class T>
void SWritePacket::WriteInteger(T value, const char* error) {
    if (!Fits(sizeof(T), error)) return;
    std::array<std::uint8_t, sizeof(T)> bytes{};
    EncodeInt<T>(value, HostToNetwork, bytes.data());
    AddData(bytes);
}

void SWritePacket::WriteByte(std::uint8_t value) {
    WriteInteger(value, "WriteByte error!too Large!");
}

void SWritePacket::WriteBoolean(bool value) {
    // The explicit type matters: the conditional yields an int, which would otherwise be written
    // as four bytes.
    WriteInteger<std::uint8_t>(value ? 1 : 0, "WriteBoolean error!too Large!");
}

void SWritePacket::WriteShort(std::int16_t value) {
    WriteInteger(value, "WriteShort error!too Large!");
}

void SWritePacket::WriteInt(std::int32_t value) {
    WriteInteger(value, "WriteInt error!too Large!");
}

void SWritePacket::WriteInt64(std::int64_t value) {
    WriteInteger(value, "WriteInt64 error!too Large!");
}

void SWritePacket::WriteBytes(std::span<const std::uint8_t> bytes) {
    if (!Fits(bytes.size(), "WriteByte error!too Large!")) return;
    AddData(bytes);
}

void SWritePacket::WriteString(std::string_view s) {
    // Any text that fits the packet also fits the 16-bit count.
    static_assert(LenLimit <= std::numeric_limits<std::int16_t>::max());
    // Count and text are checked together, so a count never goes in without its text.
    if (!Fits(s.size() + 2, "WriteString error!too Large!")) return;
    std::array<std::uint8_t, 2> count{};
    EncodeInt<std::int16_t>(static_cast<std::int16_t>(s.size()), HostToNetwork, count.data());
    AddData(count);
    AddData(std::span(reinterpret_cast<const std::uint8_t*>(s.data()), s.size()));
}

}  // namespace TrellEngine::Net
