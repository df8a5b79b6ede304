#pragma once
// PacketStreamCutter: the receive cache of a packet client. Bytes go in as they arrive; every
// whole packet (its length field read at offsets 2 to 5) comes out in order. A length field
// below the header size or above the stated maximum can never be cut, so the stream counts as
// broken: the cache is dropped and Feed reports it. A datagram is cut on its own (WholePackets).
// Not thread-safe; the client locks around it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "framework/net/PacketBytes.h"
#include "framework/net/SPacket.h"

namespace TrellEngine::Net {

class PacketStreamCutter {
public:
    explicit PacketStreamCutter(std::int32_t maxPacketLen) : _maxPacketLen(maxPacketLen) {}

    struct Broken {
        bool broken = false;
        std::int32_t length = 0;  // the length field that broke the stream
    };

    /// Appends `bytes` and calls `onPacket(std::span<const std::uint8_t>)` for each whole packet
    /// now in the cache, oldest first. The span is valid during the call only.
    template <class OnPacket>
    Broken Feed(std::span<const std::uint8_t> bytes, OnPacket&& onPacket);

    /// A datagram's packets: whole ones of `maxPacketLen` at most, filling it exactly; none when
    /// it is anything else (a part of a packet, a bad length field, or empty).
    static std::optional<std::vector<std::span<const std::uint8_t>>> WholePackets(
        std::span<const std::uint8_t> datagram, std::int32_t maxPacketLen);

    void Clear();
    std::size_t Buffered() const { return _cache.size() - _head; }
    void SetMaxPacketLen(std::int32_t maxPacketLen) { _maxPacketLen = maxPacketLen; }
    std::int32_t MaxPacketLen() const { return _maxPacketLen; }

private:
    void Compact();

    std::vector<std::uint8_t> _cache;
    std::size_t _head = 0;  // bytes before it are already cut
    std::int32_t _maxPacketLen;
};

template <class OnPacket>
PacketStreamCutter::Broken PacketStreamCutter::Feed(std::span<const std::uint8_t> bytes,
                                                    OnPacket&& onPacket) {
    Compact();
    _cache.insert(_cache.end(), bytes.begin(), bytes.end());
    while (Buffered() >= static_cast<std::size_t>(SPacket::PACKET_HEAD)) {
        const std::uint8_t* start = _cache.data() + _head;
        const auto length = DecodeInt<std::int32_t>(start + SPacket::PACKET_VER, true);
        if (length < SPacket::PACKET_HEAD || length > _maxPacketLen) {
            Clear();
            return {true, length};
        }
        if (Buffered() < static_cast<std::size_t>(length)) break;
        _head += static_cast<std::size_t>(length);
        onPacket(std::span<const std::uint8_t>(start, static_cast<std::size_t>(length)));
    }
    return {};
}

}  // namespace TrellEngine::Net
