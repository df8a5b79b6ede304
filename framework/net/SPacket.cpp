/*
 * Stores packet bytes and rewrites the embedded length after each append, so it matches the bytes
 * held.
 */
#include "framework/net/SPacket.h"

#include "framework/net/PacketBytes.h"

namespace TrellEngine::Net {

SPacket::SPacket(std::span<const std::uint8_t> bytes)
    : dataBuffers(bytes.begin(), bytes.end()), _packetLen(static_cast<std::int32_t>(bytes.size())) {}

SPacket::SPacket(std::int16_t mesgid) : _mesgId(mesgid) {}

void SPacket::AddData(std::span<const std::uint8_t> bytes) {
    dataBuffers.insert(dataBuffers.end(), bytes.begin(), bytes.end());
    // The length field exists once the first six bytes do.
    if (dataBuffers.size() < static_cast<std::size_t>(PACKET_VER + PACKET_LEN)) return;
    // The length counts the header too: when the sixth byte arrives, 6 is written over offsets 2
    // to 5.
    _packetLen = static_cast<std::int32_t>(dataBuffers.size());
    EncodeInt<std::int32_t>(_packetLen, HostToNetwork, dataBuffers.data() + PACKET_VER);
}

}  // namespace TrellEngine::Net
