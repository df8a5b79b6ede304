// The UDP packet client against a peer on 127.0.0.1: datagrams both ways, only the peer heard,
// datagrams that are not whole packets dropped alone, and reconnecting.
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "framework/net/SUdpNetMgr.h"
#include "tests/framework/net/NetWorld.h"

namespace {

using namespace NetTest;
using TrellEngine::Net::SSocketType;
using TrellEngine::Net::SUdpNetMgr;
using TrellEngine::Net::SWritePacket;

// Exercises the static UDP client end to end: packets leave through `SendMessage`, come back as
// raw datagrams from a local peer, and show up in `net.deliveries` as the world is stepped. Tests
// begin with `Open`, because the peer can answer only after it has heard from the client once.
// Arrival and delivery are separate stages with a bounded buffer between them, so some tests raise
// that limit or wait on the log instead of on deliveries. `net` is declared before `peer`, so the
// peer is torn down first.
class UdpClient : public ::testing::Test {
protected:
    /// Opens the client and sends one packet, so the peer knows where to answer.
    void Open() {
        // The asserts need a void function and return from `Open` alone.
        SUdpNetMgr::Connect("127.0.0.1", peer.Port());
        ASSERT_TRUE(SUdpNetMgr::Client().IsConnect());
        SWritePacket hello(7);
        hello.WriteString("hi");
        SUdpNetMgr::SendMessage(hello);
        net.world.Step();
        const auto datagrams = peer.WaitDatagrams(1);
        // Asserted before indexing: a hello that never arrived would leave `datagrams[0]` out of
        // range.
        ASSERT_EQ(datagrams.size(), 1u);
        EXPECT_EQ(datagrams[0], hello.PacketBytes());
    }

    NetWorld net;
    UdpPeer peer;
};

TEST_F(UdpClient, ExchangesPacketsWithThePeerOnly) {
    Open();
    EXPECT_EQ(SUdpNetMgr::Client().SocketType(), SSocketType::udp);
    EXPECT_TRUE(net.log.Has("[Debug] UDPConnect:127.0.0.1:" + std::to_string(peer.Port())));
    // The stranger's packet goes out ahead of the peer's, so a client that accepted it would list
    // 99 among the delivered ids.
    peer.SendFromStranger(PacketBytes(99));
    peer.Send(PacketBytes(1, 10));
    Bytes two = PacketBytes(2);
    const Bytes three = PacketBytes(3, 5);
    two.insert(two.end(), three.begin(), three.end());
    peer.Send(two);  // two packets in one datagram
    ASSERT_TRUE(net.StepUntil([&] { return net.deliveries.size() >= 3; }));
    // Stepping on after the third delivery gives a late or duplicate packet the chance to appear
    // before the exact comparison.
    net.StepFor(5);
    EXPECT_EQ(net.DeliveredIds(), (std::vector<std::int16_t>{1, 2, 3}));
    EXPECT_EQ(net.deliveries[0].body.size(), 10u);
}

struct BadDatagram {
    const char* name;
    Bytes bytes;
};

Bytes Truncated(Bytes b, std::size_t size) {
    b.resize(size);
    return b;
}

class UdpBadDatagram : public UdpClient, public ::testing::WithParamInterface<BadDatagram> {};

// A datagram stands alone: one that is not whole packets is dropped with a warning, and the
// packets of the datagrams after it all arrive.
TEST_P(UdpBadDatagram, IsDroppedAndTheExchangeGoesOn) {
    // The hello must come first, since every datagram below is an answer to it.
    Open();
    SUdpNetMgr::SetRecvBufferLimit(100);  // all 98 wait, however late the frames come
    peer.Send(GetParam().bytes);
    for (std::int16_t id = 1; id <= 98; ++id) peer.Send(PacketBytes(id, 4));
    ASSERT_TRUE(net.StepUntil([&] { return net.deliveries.size() >= 98; }));
    net.StepFor(3);
    std::vector<std::int16_t> expected;
    // The bad datagrams carry ids such as 4, 5 and 6. If one of their packets were let through,
    // the list would gain an extra id and no longer equal 1 to 98.
    for (std::int16_t id = 1; id <= 98; ++id) expected.push_back(id);
    EXPECT_EQ(net.DeliveredIds(), expected);
    EXPECT_TRUE(SUdpNetMgr::Client().IsConnect());
    EXPECT_TRUE(net.log.Has("[Warning] SSocket: a datagram"));
}

// Sizes follow from a 28-byte header. `HalfAPacket` is 28 + 60 = 88 bytes cut to 44,
// `ShorterThanAHeader` is 10 bytes, and `LongerThanOneReceive` is 1025 bytes, one more than a
// receive takes.
INSTANTIATE_TEST_SUITE_P(Kinds, UdpBadDatagram,
                         ::testing::Values(BadDatagram{"HalfAPacket", Truncated(PacketBytes(4, 60), 44)},
                                           BadDatagram{"APacketAndAHalf", Truncated(
                                                                              [] {
                                                                                  Bytes two = PacketBytes(4);
                                                                                  const Bytes more =
                                                                                      PacketBytes(5, 40);
                                                                                  two.insert(two.end(),
                                                                                             more.begin(),
                                                                                             more.end());
                                                                                  return two;
                                                                              }(),
                                                                              50)},
                                           BadDatagram{"ShorterThanAHeader", Bytes(10, 1)},
                                           BadDatagram{"LengthFieldBelowTheHeader",
                                                       [] {
                                                           Bytes b = PacketBytes(4, 30);
                                                           // A length of 20 is less than the 28 bytes of the
                                                           // header itself, so no packet can have it, although
                                                           // the datagram really holds 58 bytes.
                                                           b[5] = 20;  // the low byte of the length field
                                                           return b;
                                                       }()},
                                           BadDatagram{"LongerThanOneReceive", PacketBytes(6, 1025 - 28)}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(UdpClient, ADatagramOfExactlyOneReceiveIsTaken) {
    Open();
    // 28 bytes of header and 996 of body fill the 1024-byte receive exactly; this is the accepted
    // side of the boundary that `LongerThanOneReceive` crosses by one byte.
    peer.Send(PacketBytes(5, 1024 - 28));
    ASSERT_TRUE(net.StepUntil([&] { return net.deliveries.size() == 1; }));
    EXPECT_EQ(net.deliveries[0].body.size(), 1024u - 28u);
}

TEST_F(UdpClient, KeepsAtMostSixtyUndeliveredPackets) {
    Open();
    for (std::int16_t id = 1; id <= 61; ++id) peer.Send(PacketBytes(id));
    // The wait is on the arrival log line, which is written for all 61 packets, including the one
    // that is not kept. Waiting on deliveries would empty the buffer that the next line measures.
    ASSERT_TRUE(WaitFor([&] { return net.log.Count(">>>收到协议") == 61; }));
    EXPECT_EQ(SUdpNetMgr::Client().ReceiveCount(), 60u);
    SUdpNetMgr::SetRecvBufferLimit(100);
    EXPECT_EQ(SUdpNetMgr::Client().RecevBufferLimit, 100);
}

TEST_F(UdpClient, ReConnectOpensTheSameExchangeAgainAndRunsTheCallback) {
    Open();
    SUdpNetMgr::Disconnect();
    EXPECT_FALSE(SUdpNetMgr::Client().IsConnect());
    bool called = false;
    // No address is passed: the client has to reuse the one given to `Connect`. The callback has
    // already run when the call returns, as the check right after it shows.
    SUdpNetMgr::ReConnect([&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_TRUE(SUdpNetMgr::Client().IsConnect());
    SUdpNetMgr::SendMessage(SWritePacket(8));
    net.world.Step();
    // The count runs over the whole test: one datagram is the hello from `Open`, the second is
    // packet 8 sent after reconnecting.
    EXPECT_EQ(peer.WaitDatagrams(2).size(), 2u);
}

}  // namespace
