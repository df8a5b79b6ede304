#pragma once
// The framework's binary packet: a 28-byte big-endian header (version, total length, sequence,
// message id, sub-command, source and destination ids) followed by a body of typed values.
// SPacket owns the bytes; SWritePacket builds one value by value, SReadPacket parses one.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/EngineScoped.h"

namespace TrellEngine::Net {

class SPacket {
public:
    static constexpr int PACKET_HEAD = 28;
    static constexpr int PACKET_VER = 2;
    static constexpr int PACKET_LEN = 4;
    static constexpr int PACKET_SEQ = 2;
    static constexpr int PACKET_CMD = 2;
    static constexpr int PACKET_SUBCMD = 2;
    static constexpr int PACKET_SRCID = 8;
    static constexpr int PACKET_DESID = 8;
    static constexpr std::int16_t PACKET_FLAG = 21642;

    /// Stamped into every new write packet, sign-extended to 64 bits; 0 when an engine starts.
    /// Main loop only.
    static inline Stage::EngineScoped<std::int32_t> srcid{0};
    static inline Stage::EngineScoped<std::int32_t> desid{0};

    /// A packet over a copy of `bytes`; PacketLen becomes their count.
    explicit SPacket(std::span<const std::uint8_t> bytes);
    /// An empty packet with the given message id.
    explicit SPacket(std::int16_t mesgid);
    virtual ~SPacket() = default;
    SPacket(const SPacket&) = default;
    SPacket& operator=(const SPacket&) = default;
    SPacket(SPacket&&) noexcept = default;
    SPacket& operator=(SPacket&&) noexcept = default;

    std::int16_t Version() const { return _version; }
    std::int32_t PacketLen() const { return _packetLen; }
    std::int16_t Seq() const { return _seq; }
    std::int16_t MesgId() const { return _mesgId; }
    std::int16_t SubCommand() const { return _subCommand; }
    std::int64_t Srcid() const { return _srcid; }
    std::int64_t Desid() const { return _desid; }
    const std::vector<std::uint8_t>& Body() const { return _body; }

    /// A copy of the packet's bytes, header included.
    std::vector<std::uint8_t> PacketBytes() const { return dataBuffers; }
    /// The bytes without a copy (valid until the packet changes).
    std::span<const std::uint8_t> Bytes() const { return dataBuffers; }

protected:
    /// Appends bytes, then refreshes the length field.
    void AddData(std::span<const std::uint8_t> bytes);

    void SetVersion(std::int16_t v) { _version = v; }
    void SetPacketLen(std::int32_t v) { _packetLen = v; }
    void SetSeq(std::int16_t v) { _seq = v; }
    void SetMesgId(std::int16_t v) { _mesgId = v; }
    void SetSubCommand(std::int16_t v) { _subCommand = v; }
    void SetSrcid(std::int64_t v) { _srcid = v; }
    void SetDesid(std::int64_t v) { _desid = v; }
    void SetBody(std::vector<std::uint8_t> body) { _body = std::move(body); }

    const std::vector<std::uint8_t>& Data() const { return dataBuffers; }

    /// Integers travel big-endian when true (always, for both packet kinds).
    bool HostToNetwork = true;

private:
    std::vector<std::uint8_t> dataBuffers;
    std::int16_t _version = 0;
    std::int32_t _packetLen = 0;
    std::int16_t _seq = 0;
    std::int16_t _mesgId = 0;
    std::int16_t _subCommand = 0;
    std::int64_t _srcid = 0;
    std::int64_t _desid = 0;
    std::vector<std::uint8_t> _body;
};

}  // namespace TrellEngine::Net
