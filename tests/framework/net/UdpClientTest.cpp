// The UDP packet client against a peer on 127.0.0.1: datagrams both ways, only the peer heard,
// packets cut across datagrams, a datagram too long for one receive, and reconnecting.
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

// Runs the static UDP client against a peer socket on the same machine. Each test calls Open
// first, which connects and sends one packet so that the peer learns the client's address; only
// then can the peer send. Received packets wait in the client until the world is stepped, so tests
// step until net.deliveries, the log or the connection state shows the expected result.
class UdpClient : public ::testing::Test {
protected:
    /// Opens the client and sends one packet, so the peer knows where to answer.
    void Open() {
        SUdpNetMgr::Connect("127.0.0.1", peer.Port());
        ASSERT_TRUE(SUdpNetMgr::Client().IsConnect());
        SWritePacket hello(7);
        hello.WriteString("hi");
        SUdpNetMgr::SendMessage(hello);
        net.world.Step();
        const auto datagrams = peer.WaitDatagrams(1);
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
    // The stranger sends first, so packet 99 would stand at the head of the delivered ids if the
    // client took it.
    peer.SendFromStranger(PacketBytes(99));
    peer.Send(PacketBytes(1, 10));
    Bytes two = PacketBytes(2);
    const Bytes three = PacketBytes(3, 5);
    two.insert(two.end(), three.begin(), three.end());
    peer.Send(two);  // two packets in one datagram
    ASSERT_TRUE(net.StepUntil([&] { return net.deliveries.size() >= 3; }));
    // Stepping on after the third delivery gives a late packet time to arrive and spoil the exact
    // list below.
    net.StepFor(5);
    EXPECT_EQ(net.DeliveredIds(), (std::vector<std::int16_t>{1, 2, 3}));
    EXPECT_EQ(net.deliveries[0].body.size(), 10u);
}

TEST_F(UdpClient, APacketMayContinueInTheNextDatagram) {
    Open();
    const Bytes p = PacketBytes(4, 60);
    // The packet is 88 bytes, a 28-byte header and a 60-byte body, so the cut at 40 leaves 12 body
    // bytes in the first datagram and 48 in the second.
    peer.Send(Bytes(p.begin(), p.begin() + 40));
    peer.Send(Bytes(p.begin() + 40, p.end()));
    ASSERT_TRUE(net.StepUntil([&] { return net.deliveries.size() == 1; }));
    EXPECT_EQ(net.deliveries[0].body.size(), 60u);
}

TEST_F(UdpClient, ADatagramLongerThanOneReceiveBreaksTheExchange) {
    Open();
    peer.Send(PacketBytes(5, 1024 - 28));  // exactly 1024 bytes: fine
    ASSERT_TRUE(net.StepUntil([&] { return net.deliveries.size() == 1; }));
    peer.Send(PacketBytes(6, 1025 - 28));
    ASSERT_TRUE(net.StepUntil([] { return !SUdpNetMgr::Client().IsConnect(); }));
    EXPECT_TRUE(net.log.Has("[Error] SSocket: a datagram longer than 1024 bytes"));
    EXPECT_EQ(net.DeliveredIds(), (std::vector<std::int16_t>{5}));
}

TEST_F(UdpClient, KeepsAtMostSixtyUndeliveredPackets) {
    Open();
    for (std::int16_t id = 1; id <= 61; ++id) peer.Send(PacketBytes(id));
    // This waits without stepping the world, so nothing is delivered meanwhile: all 61 packets are
    // logged as received, but the queue stops at 60.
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
    SUdpNetMgr::ReConnect([&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_TRUE(SUdpNetMgr::Client().IsConnect());
    SUdpNetMgr::SendMessage(SWritePacket(8));
    net.world.Step();
    // The peer's count includes the hello packet from Open, so two means that packet 8 arrived
    // after the reconnect.
    EXPECT_EQ(peer.WaitDatagrams(2).size(), 2u);
}

}  // namespace
