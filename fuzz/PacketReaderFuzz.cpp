// libFuzzer target: any bytes as a received packet, then a run of typed reads chosen by the
// input itself. A read never passes the packet's end, nor the end its length field states.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "framework/net/SReadPacket.h"
#include "fuzz/FuzzSupport.h"

using TrellEngine::Net::SPacket;
using TrellEngine::Net::SReadPacket;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Reads past the end log at the debug level: that line would be nearly all the work.
    Fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    SReadPacket packet(bytes);
    const std::int64_t end = std::min<std::int64_t>(packet.PacketLen(), static_cast<std::int64_t>(size));
    if (packet.PacketLen() >= SPacket::PACKET_HEAD && packet.PacketLen() <= static_cast<std::int64_t>(size))
        Fuzz::Check(packet.Body().size() ==
                    static_cast<std::size_t>(packet.PacketLen() - SPacket::PACKET_HEAD));
    else
        Fuzz::Check(packet.Body().empty());

    // The body's own first bytes pick the reads: the same input decodes itself. A few hundred
    // reads reach every state; more would only repeat the log lines of reads past the end.
    packet.RewindToBody();
    const std::size_t reads = std::min<std::size_t>(size, SPacket::PACKET_HEAD + 256);
    for (std::size_t i = SPacket::PACKET_HEAD; i < reads; ++i) {
        const std::int32_t before = packet.Position();
        switch (data[i] % 7) {
            case 0:
                packet.ReadByte();
                break;
            case 1:
                packet.ReadBoolean();
                break;
            case 2:
                packet.ReadShort();
                break;
            case 3:
                packet.ReadInt();
                break;
            case 4:
                packet.ReadInt64();
                break;
            case 5:
                packet.ReadString();
                break;
            default: {
                const auto got = packet.ReadBytes(static_cast<std::int8_t>(data[i]));
                if (got) Fuzz::Check(static_cast<std::int32_t>(got->size()) == packet.Position() - before);
                break;
            }
        }
        Fuzz::Check(packet.Position() >= before);
        Fuzz::Check(packet.Position() <= std::max<std::int64_t>(end, SPacket::PACKET_HEAD));
    }
    return 0;
}
