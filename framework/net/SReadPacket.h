#pragma once
// SReadPacket: a received packet. The constructor parses the header and hands the body over
// whole as Body(); the Read... operations decode values from the read position and, past the
// packet's end, log a debug line and return the neutral value without moving.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/net/SPacket.h"

namespace TrellEngine::Net {

class SReadPacket : public SPacket {
public:
    explicit SReadPacket(std::span<const std::uint8_t> bytes);

    std::uint8_t ReadByte();
    bool ReadBoolean();
    std::int16_t ReadShort();
    std::int32_t ReadInt();
    std::int64_t ReadInt64();
    /// None when `len` is negative or runs past the packet.
    std::optional<std::vector<std::uint8_t>> ReadBytes(std::int32_t len);
    std::string ReadString();

    /// Moves the read position back to the start of the body, so the application can decode the
    /// body value by value with the Read... operations.
    void RewindToBody() { curPos = PACKET_HEAD; }
    /// The read position from the start of the packet.
    std::int32_t Position() const { return curPos; }

private:
    template <class T>
    T ReadInteger(const char* error);
    /// Whether `size` bytes lie between curPos and the end the header states (and the bytes held).
    bool Within(std::int64_t size) const;

    std::int32_t curPos = 0;
};

}  // namespace TrellEngine::Net
