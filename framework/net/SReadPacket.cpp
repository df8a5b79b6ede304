/*
 * Decodes a packet by moving one read position over the stored bytes. The constructor consumes the
 * header in wire order and then the body, using the same bounds-checked reads that callers use
 * afterwards.
 */
#include "framework/net/SReadPacket.h"

#include <algorithm>

#include "framework/log/Log.h"
#include "framework/net/PacketBytes.h"

namespace TrellEngine::Net {

SReadPacket::SReadPacket(std::span<const std::uint8_t> bytes) : SPacket(bytes) {
    SetVersion(ReadShort());
    // Until this call PacketLen is the byte count set by the base class; from here the stated
    // length also bounds the reads. A stated 20 stops the position at 20, before the last id, so
    // the body stays empty.
    SetPacketLen(ReadInt());
    SetSeq(ReadShort());
    SetMesgId(ReadShort());
    SetSubCommand(ReadShort());
    SetSrcid(ReadInt64());
    SetDesid(ReadInt64());
    // A cut-off header leaves the position inside it: the body would be header bytes.
    if (curPos != PACKET_HEAD) {
        Log::Debug("ReadBytes error!");
        return;
    }
    // A stated length of 40 gives a 12-byte body. If fewer bytes are held, the read fails and the
    // body is empty.
    SetBody(ReadBytes(PacketLen() - PACKET_HEAD).value_or(std::vector<std::uint8_t>{}));
}

bool SReadPacket::Within(std::int64_t size) const {
    if (size < 0) return false;
    // The smaller end wins, so neither an overstated length nor trailing bytes can be read.
    const std::int64_t end = std::min<std::int64_t>(PacketLen(), static_cast<std::int64_t>(Data().size()));
    return curPos + size <= end;
}

template <class T>
T SReadPacket::ReadInteger(const char* error) {
    if (!Within(sizeof(T))) {
        Log::Debug(error);
        return T{};
    }
    const T value = DecodeInt<T>(Data().data() + curPos, HostToNetwork);
    curPos += static_cast<std::int32_t>(sizeof(T));
    return value;
}

std::uint8_t SReadPacket::ReadByte() {
    return ReadInteger<std::uint8_t>("ReadByte error!");
}

bool SReadPacket::ReadBoolean() {
    return ReadInteger<std::uint8_t>("ReadBoolean error!") != 0;
}

std::int16_t SReadPacket::ReadShort() {
    return ReadInteger<std::int16_t>("ReadShort error!");
}

std::int32_t SReadPacket::ReadInt() {
    return ReadInteger<std::int32_t>("ReadInt error!");
}

std::int64_t SReadPacket::ReadInt64() {
    return ReadInteger<std::int64_t>("ReadInt64 error!");
}

std::optional<std::vector<std::uint8_t>> SReadPacket::ReadBytes(std::int32_t len) {
    if (!Within(len)) {
        Log::Debug("ReadBytes error!");
        return std::nullopt;
    }
    const auto begin = Data().begin() + curPos;
    std::vector<std::uint8_t> bytes(begin, begin + len);
    curPos += len;
    return bytes;
}

std::string SReadPacket::ReadString() {
    const std::int16_t count = ReadShort();
    // The prefix counts bytes. A negative one fails here, before the cast below could make it a
    // huge size.
    if (!Within(count)) {
        Log::Debug("ReadString error!");
        return {};
    }
    std::string text(reinterpret_cast<const char*>(Data().data()) + curPos, static_cast<std::size_t>(count));
    curPos += count;
    return text;
}

}  // namespace TrellEngine::Net
