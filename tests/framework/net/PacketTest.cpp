// The packet format byte for byte: header, every write, the size limit, every read and its
// neutral value past the end.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/net/SReadPacket.h"
#include "framework/net/SWritePacket.h"
#include "tests/framework/net/LogRecorder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using TrellEngine::Net::SPacket;
using TrellEngine::Net::SReadPacket;
using TrellEngine::Net::SWritePacket;

// Spells out the 28 expected header bytes by hand, without the packet classes, so a mistake in the
// writer cannot also appear in the expectation. The length goes big-endian into bytes 2 to 5: 300
// would give 0, 0, 1, 44. The id fills only the low one of its two bytes, so this helper can
// express ids 0 to 255.
Bytes Header(std::uint8_t mesgId, std::uint32_t length) {
    return {0x10,
            0x01,
            static_cast<std::uint8_t>(length >> 24),
            static_cast<std::uint8_t>(length >> 16),
            static_cast<std::uint8_t>(length >> 8),
            static_cast<std::uint8_t>(length),
            0,
            0,
            0,
            mesgId,
            0,
            0,
            0,
            0,
            0,
            0,
            0,
            0,
            0,
            0,
            0,
            0,
            0,
            0,
            0,
            0,
            0,
            0};
}

// Gives the bytes after the header. The packet must hold at least PACKET_HEAD bytes, or the start
// iterator would pass the end.
Bytes Tail(const SPacket& p) {
    const Bytes all = p.PacketBytes();
    return Bytes(all.begin() + SPacket::PACKET_HEAD, all.end());
}

// The length field counts the header too, so a packet without a body says 28 and not 0.
TEST(SWritePacket, HeaderIsTwentyEightBytesWithTheLengthField) {
    const SWritePacket p(7);
    EXPECT_EQ(p.PacketBytes(), Header(7, 28));
    EXPECT_EQ(p.PacketLen(), 28);
    EXPECT_EQ(p.MesgId(), 7);
}

// The ids are taken when the packet is constructed: the statics are back at zero before the bytes
// are read, yet the packet still carries the earlier values. Each id takes eight big-endian bytes,
// so -1 becomes eight 0xFF, and 0x01020304 gets four zero bytes in front.
TEST(SWritePacket, StampsTheProcessIdsSignExtended) {
    SPacket::srcid = -1;
    SPacket::desid = 0x01020304;
    const SWritePacket p(-2);
    // The ids are static, hence shared by the whole test program; left set, they would break each
    // later comparison with Header, which expects zeros there.
    SPacket::srcid = SPacket::desid = 0;
    const Bytes b = p.PacketBytes();
    EXPECT_EQ(Bytes(b.begin() + 8, b.begin() + 10), (Bytes{0xFF, 0xFE}));
    EXPECT_EQ(Bytes(b.begin() + 12, b.begin() + 20), Bytes(8, 0xFF));
    EXPECT_EQ(Bytes(b.begin() + 20, b.begin() + 28), (Bytes{0, 0, 0, 0, 1, 2, 3, 4}));
}

// One write and the exact bytes it must append after the header. The name becomes part of the
// test's name, so it must be unique and made of letters and digits.
struct WriteCase {
    const char* name;
    std::function<void(SWritePacket&)> write;
    Bytes body;
};

class SWritePacketValue : public ::testing::TestWithParam<WriteCase> {};

// Compares the header again after the write, because every write has to update the length already
// stored in it. The "Sequence" case appends 6 bytes, so the field must read 34 while the other
// header bytes stay as they were.
TEST_P(SWritePacketValue, AppendsBigEndianBytesAndKeepsTheLength) {
    SWritePacket p(7);
    GetParam().write(p);
    EXPECT_EQ(Tail(p), GetParam().body);
    const std::size_t total = 28 + GetParam().body.size();
    EXPECT_EQ(p.PacketLen(), static_cast<std::int32_t>(total));
    const Bytes bytes = p.PacketBytes();
    const Bytes header = Header(7, static_cast<std::uint32_t>(total));
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 28), header);
}

// Negative values go out in two's complement: -0x01020304 is FE FD FC FC. A string is preceded by
// a two-byte count of bytes, not characters, so the single three-byte character has count 3. A
// null pointer is written like an empty string, as a zero count.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SWritePacketValue,
    ::testing::Values(
        WriteCase{"Byte", [](SWritePacket& p) { p.WriteByte(0xAB); }, {0xAB}},
        WriteCase{"BooleanTrue", [](SWritePacket& p) { p.WriteBoolean(true); }, {1}},
        WriteCase{"BooleanFalse", [](SWritePacket& p) { p.WriteBoolean(false); }, {0}},
        WriteCase{"Short", [](SWritePacket& p) { p.WriteShort(-2); }, {0xFF, 0xFE}},
        WriteCase{"Int", [](SWritePacket& p) { p.WriteInt(1); }, {0, 0, 0, 1}},
        WriteCase{"IntNegative", [](SWritePacket& p) { p.WriteInt(-0x01020304); }, {0xFE, 0xFD, 0xFC, 0xFC}},
        WriteCase{
            "Int64", [](SWritePacket& p) { p.WriteInt64(0x0102030405060708); }, {1, 2, 3, 4, 5, 6, 7, 8}},
        WriteCase{"Bytes",
                  [](SWritePacket& p) {
                      p.WriteBytes(Bytes{9, 8, 7});
                  },
                  {9, 8, 7}},
        WriteCase{"EmptyString", [](SWritePacket& p) { p.WriteString(""); }, {0, 0}},
        WriteCase{"AbsentString",
                  [](SWritePacket& p) { p.WriteString(static_cast<const char*>(nullptr)); },
                  {0, 0}},
        WriteCase{
            "Utf8String", [](SWritePacket& p) { p.WriteString("\xE8\xB1\x86"); }, {0, 3, 0xE8, 0xB1, 0x86}},
        WriteCase{"Sequence",
                  [](SWritePacket& p) {
                      p.WriteShort(1);
                      p.WriteString("a");
                      p.WriteBoolean(true);
                  },
                  {0, 1, 0, 1, 'a', 1}}),
    [](const auto& test) { return std::string(test.param.name); });

// For a case to test the exact edge, `fill` must be kRoom - added + 1. For Int that is 20449: with
// one byte less, 20448 + 4 fills the 20452 bytes of room, and with the full fill the write would
// need one more than there is.
struct LimitCase {
    const char* name;
    std::size_t fill;  // bytes written first, after the header
    std::function<void(SWritePacket&)> write;
    std::size_t added;  // what the write adds when accepted
    const char* message;
};

class SWritePacketLimit : public ::testing::TestWithParam<LimitCase> {};

// Each write must land exactly on 20480 one byte short of the fill, and pass it by one with it.
TEST_P(SWritePacketLimit, AcceptsUpToLenLimitAndRefusesOneMore) {
    const LimitCase& c = GetParam();
    NetTest::LogRecorder log;
    SWritePacket fits(1);
    fits.WriteBytes(Bytes(c.fill - 1, 0));
    c.write(fits);
    EXPECT_EQ(fits.PacketLen(), SWritePacket::LenLimit);
    EXPECT_FALSE(log.Has(c.message));

    // The refused write must leave the packet byte for byte as it was. Comparing the length alone
    // would miss a string whose count was appended before its text was found too long.
    SWritePacket over(1);
    over.WriteBytes(Bytes(c.fill, 0));
    const Bytes before = over.PacketBytes();
    c.write(over);
    EXPECT_EQ(over.PacketBytes(), before);
    EXPECT_EQ(over.PacketLen(), static_cast<std::int32_t>(28 + c.fill));
    EXPECT_EQ(log.Count(std::string("[Error] ") + c.message), 1);
}

// The largest body: 20480 - 28 = 20452 bytes.
constexpr std::size_t kRoom = SWritePacket::LenLimit - 28;

// A string adds its two count bytes to its text, so "abc" takes 5. WriteBytes is refused with the
// same text as WriteByte, which is why those two cases share a message.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SWritePacketLimit,
    ::testing::Values(
        LimitCase{"Byte", kRoom, [](SWritePacket& p) { p.WriteByte(1); }, 1, "WriteByte error!too Large!"},
        LimitCase{"Boolean", kRoom, [](SWritePacket& p) { p.WriteBoolean(true); }, 1,
                  "WriteBoolean error!too Large!"},
        LimitCase{"Short", kRoom - 1, [](SWritePacket& p) { p.WriteShort(1); }, 2,
                  "WriteShort error!too Large!"},
        LimitCase{"Int", kRoom - 3, [](SWritePacket& p) { p.WriteInt(1); }, 4, "WriteInt error!too Large!"},
        LimitCase{"Int64", kRoom - 7, [](SWritePacket& p) { p.WriteInt64(1); }, 8,
                  "WriteInt64 error!too Large!"},
        LimitCase{"Bytes", kRoom - 2, [](SWritePacket& p) { p.WriteBytes(Bytes(3, 1)); }, 3,
                  "WriteByte error!too Large!"},
        LimitCase{"String", kRoom - 4, [](SWritePacket& p) { p.WriteString("abc"); }, 5,
                  "WriteString error!too Large!"}),
    [](const auto& test) { return std::string(test.param.name); });

// 40000 is past 32767, the most a signed two-byte count can hold; narrowed to that type it would
// turn into -25536 and could slip under a size check. The length staying 28 shows that not even
// the count was written.
TEST(SWritePacket, RefusesATextLongerThanItsCountCanSay) {
    NetTest::LogRecorder log;
    SWritePacket p(1);
    p.WriteString(std::string(40000, 'x'));
    EXPECT_EQ(p.PacketLen(), 28);
    EXPECT_TRUE(log.Has("WriteString error!too Large!"));
}

// Id 300 needs both of its bytes (0x01, 0x2C), which the small ids elsewhere do not show. The
// length is 28 + 4 for the int + 2 + 2 for the string = 36.
TEST(SReadPacket, ParsesTheHeaderAndHandsTheBodyOver) {
    SPacket::srcid = 5;
    SPacket::desid = -6;
    SWritePacket w(300);
    SPacket::srcid = SPacket::desid = 0;
    w.WriteInt(42);
    w.WriteString("hi");
    const SReadPacket r(w.PacketBytes());
    EXPECT_EQ(r.Version(), 4097);
    EXPECT_EQ(r.PacketLen(), 36);
    EXPECT_EQ(r.Seq(), 0);
    EXPECT_EQ(r.MesgId(), 300);
    EXPECT_EQ(r.SubCommand(), 0);
    EXPECT_EQ(r.Srcid(), 5);
    EXPECT_EQ(r.Desid(), -6);
    EXPECT_EQ(r.Body(), (Bytes{0, 0, 0, 42, 0, 2, 'h', 'i'}));
    // Construction has already read the body, so the position stands at the end of the packet;
    // reading values needs RewindToBody first.
    EXPECT_EQ(r.Position(), 36);
}

TEST(SReadPacket, AHeaderOnlyPacketHasAnEmptyBody) {
    const SReadPacket r(Header(9, 28));
    EXPECT_TRUE(r.Body().empty());
    EXPECT_EQ(r.MesgId(), 9);
}

// The field claims 40 - 28 = 12 bytes of body and only one is there. The body is then left empty
// instead of being shortened to that byte, while PacketLen still reports the claim.
TEST(SReadPacket, ALengthFieldPromisingMoreThanTheBytesGivesNoBody) {
    NetTest::LogRecorder log;
    Bytes bytes = Header(1, 40);
    bytes.push_back(7);
    const SReadPacket r(bytes);
    EXPECT_EQ(r.PacketLen(), 40);
    EXPECT_TRUE(r.Body().empty());
    EXPECT_TRUE(log.Has("[Debug] ReadBytes error!"));
}

// Builds a packet around `body` with a matching length field and rewinds it, since a freshly
// parsed packet stands at its end and would answer each read with the neutral value.
SReadPacket BodyPacket(const Bytes& body) {
    Bytes p = Header(1, static_cast<std::uint32_t>(28 + body.size()));
    p.insert(p.end(), body.begin(), body.end());
    SReadPacket r(p);
    r.RewindToBody();
    return r;
}

TEST(SReadPacket, DecodesEveryKindInOrder) {
    SReadPacket r = BodyPacket({0xAB, 2, 0xFF, 0xFE, 0xFE, 0xFD, 0xFC, 0xFC, 1,    2,    3,    4, 5,
                                6,    7, 8,    9,    8,    7,    0,    3,    0xE8, 0xB1, 0x86, 0, 0});
    EXPECT_EQ(r.ReadByte(), 0xAB);
    EXPECT_TRUE(r.ReadBoolean());  // any non-zero byte
    EXPECT_EQ(r.ReadShort(), -2);
    EXPECT_EQ(r.ReadInt(), -0x01020304);
    EXPECT_EQ(r.ReadInt64(), 0x0102030405060708);
    EXPECT_EQ(r.ReadBytes(3), (Bytes{9, 8, 7}));
    EXPECT_EQ(r.ReadString(), "\xE8\xB1\x86");
    EXPECT_EQ(r.ReadString(), "");
    // Each read starts where the one before it stopped, so a read of the wrong width shifts
    // everything after it. The 26 body bytes must end exactly at 28 + 26 = 54.
    EXPECT_EQ(r.Position(), r.PacketLen());
}

// `readsNeutral` performs the read itself and tells whether the result was neutral. For ReadBytes
// that is a result testing false, which keeps a failed read apart from one of zero bytes.
struct PastEndCase {
    const char* name;
    std::function<bool(SReadPacket&)> readsNeutral;
    const char* message;
};

class SReadPacketPastEnd : public ::testing::TestWithParam<PastEndCase> {};

// One byte of body: every read that needs more gives its neutral value and leaves the position.
TEST_P(SReadPacketPastEnd, LogsAtDebugAndReturnsTheNeutralValue) {
    NetTest::LogRecorder log;
    SReadPacket r = BodyPacket({0x7F});
    EXPECT_TRUE(GetParam().readsNeutral(r));
    EXPECT_EQ(r.Position(), 28);
    EXPECT_EQ(log.Count(std::string("[Debug] ") + GetParam().message), 1);
}

// A count of -1 needs a check of its own, because position plus count would still lie inside the
// packet. ReadByte and ReadBoolean are absent as the single body byte would satisfy them; the next
// test covers them.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SReadPacketPastEnd,
    ::testing::Values(
        PastEndCase{"Short", [](SReadPacket& r) { return r.ReadShort() == 0; }, "ReadShort error!"},
        PastEndCase{"Int", [](SReadPacket& r) { return r.ReadInt() == 0; }, "ReadInt error!"},
        PastEndCase{"Int64", [](SReadPacket& r) { return r.ReadInt64() == 0; }, "ReadInt64 error!"},
        PastEndCase{"Bytes", [](SReadPacket& r) { return !r.ReadBytes(2); }, "ReadBytes error!"},
        PastEndCase{"NegativeBytes", [](SReadPacket& r) { return !r.ReadBytes(-1); }, "ReadBytes error!"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(SReadPacket, ReadsPastTheEndAfterParsing) {
    NetTest::LogRecorder log;
    SReadPacket r(SWritePacket(3).PacketBytes());
    EXPECT_EQ(r.ReadInt(), 0);
    EXPECT_EQ(r.ReadByte(), 0);
    EXPECT_FALSE(r.ReadBoolean());
    EXPECT_EQ(r.ReadString(), "");
    EXPECT_TRUE(log.Has("[Debug] ReadInt error!"));
    EXPECT_TRUE(log.Has("[Debug] ReadByte error!"));
    EXPECT_TRUE(log.Has("[Debug] ReadBoolean error!"));
}

// 0xFFFF reads as -1, and 5 is more than the two bytes left. Both move the position by the count
// alone, 28 to 30, so the bytes behind it can still be read.
TEST(SReadPacket, AStringWithANegativeOrOverlongCountIsEmptyAndSkipsOnlyTheCount) {
    for (const Bytes& body : {Bytes{0xFF, 0xFF, 'a', 'b'}, Bytes{0x00, 0x05, 'a', 'b'}}) {
        NetTest::LogRecorder log;
        SReadPacket r = BodyPacket(body);
        EXPECT_EQ(r.ReadString(), "");
        EXPECT_EQ(r.Position(), 30);
        EXPECT_EQ(log.Count("[Debug] ReadString error!"), 1);
        EXPECT_EQ(r.ReadBytes(2), (Bytes{'a', 'b'}));
    }
}

// Reads stop at the header's length even when more bytes follow it.
TEST(SReadPacket, BoundsFollowTheLengthFieldNotTheBuffer) {
    Bytes bytes = Header(1, 30);
    // The buffer now holds 32 bytes but the header says 30, so the second ReadShort must give 0
    // and not the 2 that lies right behind the packet.
    bytes.insert(bytes.end(), {0, 1, 0, 2});
    SReadPacket r(bytes);
    EXPECT_EQ(r.Body(), (Bytes{0, 1}));
    r.RewindToBody();
    EXPECT_EQ(r.ReadShort(), 1);
    EXPECT_EQ(r.ReadShort(), 0);
}

// A header cut off before its ids: the values it has, zeros for the rest, and no body made of
// header bytes even when the length field claims one.
TEST(SReadPacket, ABufferShorterThanAHeaderHasNoBody) {
    // 25 bytes end inside the last id, which starts at byte 20. A failed read leaves the position
    // there, and the 4 body bytes claimed by length 32 would fit in the 5 remaining, so a bounds
    // check alone would pass header bytes off as the body.
    NetTest::LogRecorder log;
    Bytes cut = Header(9, 32);
    cut.resize(25);
    const SReadPacket r(cut);
    EXPECT_EQ(r.Version(), 4097);
    EXPECT_EQ(r.PacketLen(), 32);
    EXPECT_EQ(r.MesgId(), 9);
    EXPECT_EQ(r.Desid(), 0);
    EXPECT_TRUE(r.Body().empty());
    EXPECT_TRUE(log.Has("[Debug] ReadInt64 error!"));
}

}  // namespace
