// libFuzzer target: any bytes as a received stream, fed in chunks whose sizes the input picks.
// Every packet cut is whole (its length field equals its size, within the bounds), parses with
// a body of exactly that size, and no byte is lost or cut twice until the stream breaks. The
// same bytes as one datagram give whole packets filling it exactly, or none.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "framework/net/PacketBytes.h"
#include "framework/net/PacketStreamCutter.h"
#include "framework/net/SReadPacket.h"
#include "fuzz/FuzzSupport.h"

using namespace TrellEngine::Net;

namespace {

constexpr std::int32_t kMax = 4096;  // small, so inputs reach it

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    // The first byte picks the chunk size (1 to 256 bytes); the rest is the stream.
    const std::size_t chunk = static_cast<std::size_t>(data[0]) + 1;
    const std::span<const std::uint8_t> stream(data + 1, size - 1);
    if (const auto packets = PacketStreamCutter::WholePackets(stream, kMax)) {
        std::size_t covered = 0;
        for (const auto& packet : *packets) {
            Fuzz::Check(packet.data() == stream.data() + covered);
            Fuzz::Check(DecodeInt<std::int32_t>(packet.data() + 2, true) ==
                        static_cast<std::int32_t>(packet.size()));
            Fuzz::Check(packet.size() >= static_cast<std::size_t>(SPacket::PACKET_HEAD) &&
                        packet.size() <= static_cast<std::size_t>(kMax));
            covered += packet.size();
        }
        Fuzz::Check(covered == stream.size() && !packets->empty());
    }
    PacketStreamCutter cutter(kMax);
    std::size_t fed = 0, cut = 0;
    for (std::size_t at = 0; at < stream.size(); at += chunk) {
        const auto part = stream.subspan(at, std::min(chunk, stream.size() - at));
        fed += part.size();
        const auto broken = cutter.Feed(part, [&](std::span<const std::uint8_t> packet) {
            const auto length = DecodeInt<std::int32_t>(packet.data() + 2, true);
            Fuzz::Check(length == static_cast<std::int32_t>(packet.size()));
            Fuzz::Check(length >= SPacket::PACKET_HEAD && length <= kMax);
            Fuzz::Check(
                std::equal(packet.begin(), packet.end(), stream.begin() + static_cast<std::ptrdiff_t>(cut)));
            const SReadPacket parsed(packet);
            Fuzz::Check(parsed.Body().size() == packet.size() - SPacket::PACKET_HEAD);
            cut += packet.size();
        });
        if (broken.broken) {
            Fuzz::Check(broken.length < SPacket::PACKET_HEAD || broken.length > kMax);
            Fuzz::Check(cutter.Buffered() == 0);
            return 0;
        }
        Fuzz::Check(cut + cutter.Buffered() == fed);
    }
    return 0;
}
