/*
 * Cuts a lone datagram into packet spans without using the stream cache, and keeps that cache
 * short for Feed, which compacts before it appends.
 */
#include "framework/net/PacketStreamCutter.h"

namespace TrellEngine::Net {

std::optional<std::vector<std::span<const std::uint8_t>>> PacketStreamCutter::WholePackets(
    std::span<const std::uint8_t> datagram, std::int32_t maxPacketLen) {
    std::vector<std::span<const std::uint8_t>> packets;
    const auto head = static_cast<std::size_t>(SPacket::PACKET_HEAD);
    while (!datagram.empty()) {
        if (datagram.size() < head) return std::nullopt;
        const auto length = DecodeInt<std::int32_t>(datagram.data() + SPacket::PACKET_VER, true);
        // One bad length refuses the whole datagram: 60 bytes holding lengths 28 and 32 give two
        // spans, 59 bytes give none. The header check also guarantees progress, since a length of
        // 0 would loop forever.
        if (length < SPacket::PACKET_HEAD || length > maxPacketLen ||
            static_cast<std::size_t>(length) > datagram.size())
            return std::nullopt;
        packets.push_back(datagram.first(static_cast<std::size_t>(length)));
        datagram = datagram.subspan(static_cast<std::size_t>(length));
    }
    if (packets.empty()) return std::nullopt;
    return packets;
}

void PacketStreamCutter::Clear() {
    _cache.clear();
    _head = 0;
}

void PacketStreamCutter::Compact() {
    // Moving the rest to the front once the cut part dominates keeps appends amortised O(1).
    if (_head == 0) return;
    if (_head == _cache.size()) {
        Clear();
        return;
    }
    // With 100 bytes cached, 40 cut ones stay; 50 are erased.
    if (_head < _cache.size() - _head) return;
    _cache.erase(_cache.begin(), _cache.begin() + static_cast<std::ptrdiff_t>(_head));
    _head = 0;
}

}  // namespace TrellEngine::Net
