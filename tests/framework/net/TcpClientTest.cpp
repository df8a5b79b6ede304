// The TCP packet client against a server on 127.0.0.1: connecting, sending one packet a frame,
// cutting the stream however it arrives, broken streams, the peer closing, the delivery limit,
// held-back ids and the ends of a connection.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/SceneObject.h"
#include "framework/net/SNetMgr.h"
#include "tests/framework/net/NetWorld.h"

namespace {

using namespace NetTest;
using TrellEngine::Net::SNetMgr;
using TrellEngine::Net::SSocket;
using TrellEngine::Net::SWritePacket;

Bytes Concat(const std::vector<Bytes>& parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Common ground for the tests with one client and one accepting peer. Connecting and sending run
// on other threads, so the tests wait in two ways: StepUntil runs frames while it waits, and
// WaitFor runs none, which keeps received packets in their queue.
class TcpClient : public ::testing::Test {
protected:
    /// Connects the TCP manager to the peer and waits until both sides see the connection.
    void ConnectToPeer() {
        SNetMgr::Connect("127.0.0.1", peer.Port(), nullptr);
        // Both sides are waited for because the client can be connected while the peer's thread
        // has yet to accept. A failed assertion here leaves only this helper, not the test that
        // called it.
        ASSERT_TRUE(net.StepUntil([] { return SNetMgr::Client().IsConnect(); }));
        ASSERT_TRUE(peer.WaitAccepted());
    }
    /// Sends `chunks` one after another with a pause between, so each arrives in its own read.
    void SendInChunks(const std::vector<Bytes>& chunks) {
        // A split into 97 chunks would take almost 1.5 seconds at 15 ms each; at 2 ms it takes
        // about 0.2.
        const auto pause = std::chrono::milliseconds(chunks.size() > 10 ? 2 : 15);
        for (const Bytes& c : chunks) {
            peer.Send(c);
            std::this_thread::sleep_for(pause);
        }
    }
    bool WaitDeliveries(std::size_t count) {
        return net.StepUntil([&] { return net.deliveries.size() >= count; });
    }

    // Members are destroyed in reverse order: the peer goes first, and the world with its client
    // ends after it.
    NetWorld net;
    TcpPeer peer;
};

// Both packets are queued before the connection stands. No frame runs until the callback has been
// seen, so the two steps below account for exactly one packet each.
TEST_F(TcpClient, SendsQueuedPacketsOnePerFrameOnceConnectedAndCallsBackFromTheCompletionThread) {
    std::atomic<bool> called{false}, connectedInCallback{false};
    std::thread::id callbackThread;
    SWritePacket first(5), second(6);
    first.WriteInt(1);
    second.WriteString("ab");
    SNetMgr::Connect("127.0.0.1", peer.Port(), [&] {
        // A plain variable is enough here: it is written before the atomic `called` is set and
        // read only after that flag has been seen.
        callbackThread = std::this_thread::get_id();
        connectedInCallback = SNetMgr::Client().IsConnect();
        called = true;
    });
    EXPECT_TRUE(net.log.Has("[Critical] SNetMgr Awake..."));
    EXPECT_TRUE(net.log.Has("[Critical] SSocket: Begin connect to server:127.0.0.1 port:" +
                            std::to_string(peer.Port())));
    SNetMgr::SendMessage(first);  // while connecting: they wait
    SNetMgr::SendMessage(second);
    ASSERT_TRUE(WaitFor([&] { return called.load(); }));
    EXPECT_TRUE(connectedInCallback);
    EXPECT_NE(callbackThread, std::this_thread::get_id());
    EXPECT_TRUE(net.log.Has("[Critical] SSocket:创建异步连接成功..."));

    net.world.Step();
    // 28 bytes of header and 4 of body make 32. The second packet has the same size, so both
    // together make 64.
    EXPECT_EQ(peer.WaitReceived(32), first.PacketBytes());
    // Time for a wrongly sent second packet to arrive before the count is checked.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(peer.Received().size(), 32u) << "one packet a frame";
    net.world.Step();
    EXPECT_EQ(peer.WaitReceived(64), Concat({first.PacketBytes(), second.PacketBytes()}));
    EXPECT_TRUE(net.log.Has("[Critical] <<<发送协议【5】 -- Packet Length:32"));
    EXPECT_TRUE(net.log.Has("[Critical] <<<发送协议【6】 -- Packet Length:32"));
}

// One way of cutting the same stream into writes; `name` becomes part of the test's name.
struct SplitCase {
    const char* name;
    std::function<std::vector<Bytes>(const Bytes&)> split;  // the stream into the chunks sent
};

class TcpStreamCutting : public TcpClient, public ::testing::WithParamInterface<SplitCase> {};

// Three packets (a header-only one, 40 and 1500 bytes of body) however the stream is split: each
// delivered once, whole, in order, one per frame.
TEST_P(TcpStreamCutting, DeliversEveryPacketWholeInOrderOnePerFrame) {
    ConnectToPeer();
    // Packets of 28, 68 and 1528 bytes, 1624 in all. The first two end at byte 96, which the
    // splits below rely on.
    const std::vector<Bytes> packets = {PacketBytes(1), PacketBytes(2, 40), PacketBytes(3, 1500)};
    SendInChunks(GetParam().split(Concat(packets)));
    ASSERT_TRUE(WaitDeliveries(3));
    // Five more frames, so that a packet delivered twice would show up in the list of ids.
    net.StepFor(5);
    ASSERT_EQ(net.DeliveredIds(), (std::vector<std::int16_t>{1, 2, 3}));
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(net.deliveries[i].body, Bytes(packets[i].begin() + 28, packets[i].end()));
    // The frames must be strictly later each time. With all three packets in one write, they
    // arrive together and are still handed out one per frame.
    EXPECT_LT(net.deliveries[0].frame, net.deliveries[1].frame);
    EXPECT_LT(net.deliveries[1].frame, net.deliveries[2].frame);
    EXPECT_TRUE(net.log.Has("[Critical] >>>收到协议【3】 -- BodyLen:1500"));
}

// The three cases cover several packets in one read, a header spread over many reads, and a body
// over several. In the last case the first cut at byte 126 falls 30 bytes into the third packet,
// so its header and two body bytes are in.
INSTANTIATE_TEST_SUITE_P(Splits, TcpStreamCutting,
                         ::testing::Values(SplitCase{"AllInOneWrite",
                                                     [](const Bytes& s) { return std::vector<Bytes>{s}; }},
                                           SplitCase{"OneByteAtATimeForTheFirstTwo",
                                                     [](const Bytes& s) {
                                                         std::vector<Bytes> chunks;
                                                         // 96 single bytes cover the first two packets (28 +
                                                         // 68), so every position in their headers and bodies
                                                         // is a cut once.
                                                         for (std::size_t i = 0; i < 96; ++i)
                                                             chunks.push_back({s[i]});
                                                         chunks.emplace_back(s.begin() + 96, s.end());
                                                         return chunks;
                                                     }},
                                           SplitCase{"LastPacketOverThreeReads",
                                                     [](const Bytes& s) {
                                                         // 96 bytes of whole packets, then 1528 in three
                                                         // parts.
                                                         return std::vector<Bytes>{
                                                             Bytes(s.begin(), s.begin() + 126),
                                                             Bytes(s.begin() + 126, s.begin() + 800),
                                                             Bytes(s.begin() + 800, s.end())};
                                                     }}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(TcpClient, WaitsForTheWholePacketWhenTheHeaderIsInButNotTheBody) {
    ConnectToPeer();
    const Bytes p = PacketBytes(4, 100);
    // The packet has 128 bytes. The first chunk brings the header and two body bytes, the second
    // goes up to byte 120, so eight are still to come.
    SendInChunks({Bytes(p.begin(), p.begin() + 30), Bytes(p.begin() + 30, p.begin() + 120)});
    net.StepFor(20);
    EXPECT_TRUE(net.deliveries.empty());
    // The incomplete packet must not be in the delivery queue either, not merely held back from
    // the callback.
    EXPECT_EQ(SNetMgr::Client().ReceiveCount(), 0u);
    SendInChunks({Bytes(p.begin() + 120, p.end())});
    ASSERT_TRUE(WaitDeliveries(1));
    EXPECT_EQ(net.deliveries[0].body.size(), 100u);
}

// Overwrites the length field, bytes 2 to 5 with the highest byte first, and leaves the rest of
// the packet as it was. The cast to unsigned lets negative values through as they are: -5 becomes
// FF FF FF FB.
Bytes WithLength(Bytes packet, std::int32_t length) {
    for (int i = 0; i < 4; ++i)
        packet[2 + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(length) >> (24 - 8 * i));
    return packet;
}

class TcpBrokenStream : public TcpClient, public ::testing::WithParamInterface<std::int32_t> {};

// A length field that can never be cut: what came before is delivered, then the client
// disconnects and hears nothing more.
TEST_P(TcpBrokenStream, DeliversWhatCameBeforeThenDisconnects) {
    ConnectToPeer();
    // All three go out in one write, so the intact third packet is already behind the broken one
    // when the length is read. It must not be delivered.
    SendInChunks({Concat({PacketBytes(1, 4), WithLength(PacketBytes(2, 4), GetParam()), PacketBytes(3)})});
    ASSERT_TRUE(net.StepUntil([] { return !SNetMgr::Client().IsConnect(); }));
    EXPECT_EQ(net.DeliveredIds(), (std::vector<std::int16_t>{1}));
    EXPECT_TRUE(
        net.log.Has("[Error] SSocket: broken packet stream (length field " + std::to_string(GetParam())));
    EXPECT_TRUE(net.log.Has("[Critical] SSocket: 断开连接..."));
    EXPECT_TRUE(peer.WaitClosed());
    net.StepFor(5);
    EXPECT_EQ(net.deliveries.size(), 1u);
}

// 0 and 27 are shorter than the 28-byte header, -5 is negative, and the last two are too long.
INSTANTIATE_TEST_SUITE_P(Lengths, TcpBrokenStream, ::testing::Values(0, 27, -5, 262145, 0x7FFFFFFF));

// The second packet has 78 bytes, of which 40 arrive: the header and 12 body bytes. The end of the
// stream drops this rest, while the whole packet before it still reaches the callback.
TEST_F(TcpClient, APeerClosingMidPacketEndsTheConnectionAfterTheWholePacketsBeforeIt) {
    ConnectToPeer();
    const Bytes half = PacketBytes(2, 50);
    SendInChunks({Concat({PacketBytes(1, 8), Bytes(half.begin(), half.begin() + 40)})});
    peer.CloseClient();
    ASSERT_TRUE(net.StepUntil([] { return !SNetMgr::Client().IsConnect(); }));
    EXPECT_EQ(net.DeliveredIds(), (std::vector<std::int16_t>{1}));
    EXPECT_TRUE(net.log.Has("[Critical] SSocket: the server closed the connection"));
}

TEST_F(TcpClient, TheDeliveryQueueKeepsTheNewestPacketsUpToItsLimit) {
    ConnectToPeer();
    SNetMgr::Client().RecevBufferLimit = 60;
    std::vector<Bytes> packets;
    for (std::int16_t id = 1; id <= 61; ++id) packets.push_back(PacketBytes(id, 3));
    peer.Send(Concat(packets));  // no frame runs meanwhile: nothing is delivered yet
    // Counting the log lines shows that all 61 packets have been taken in, which the queue's size
    // cannot show once it is full. One more than the limit of 60 pushes out the oldest, so
    // delivery starts with id 2.
    ASSERT_TRUE(WaitFor([&] { return net.log.Count(">>>收到协议") == 61; }));
    EXPECT_EQ(SNetMgr::Client().ReceiveCount(), 60u);
    ASSERT_TRUE(WaitDeliveries(60));
    EXPECT_EQ(net.deliveries.front().mesgId, 2);
    EXPECT_EQ(net.deliveries.back().mesgId, 61);
}

TEST_F(TcpClient, BlockedIdsAreHeldWhileBlockingAndReleasedOnePerFrameAfterTheDelay) {
    ConnectToPeer();
    // The list holds 32-bit numbers while packet ids have 16 bits; -3 checks that a negative id
    // still matches.
    const std::int32_t blocked[] = {9, -3};
    SNetMgr::AddBlockMesg(blocked);
    // The delay counts in world time. At 1/60 s a frame, two seconds are about 120 frames, which
    // pass well within the five real seconds of the wait.
    SNetMgr::SetBlockTime(2.0f);
    const double start = Stage::Time::Now();
    peer.Send(Concat({PacketBytes(9), PacketBytes(1), PacketBytes(-3), PacketBytes(2), PacketBytes(9, 1)}));
    // The ordinary packets 1 and 2 overtake the held 9 that arrived before them. The three held
    // ones keep their order among themselves.
    ASSERT_TRUE(WaitDeliveries(2));
    EXPECT_EQ(net.DeliveredIds(), (std::vector<std::int16_t>{1, 2}));
    EXPECT_EQ(SNetMgr::Client().BlockedCount(), 3u);
    ASSERT_TRUE(WaitDeliveries(5));
    EXPECT_EQ(net.DeliveredIds(), (std::vector<std::int16_t>{1, 2, 9, -3, 9}));
    EXPECT_GE(Stage::Time::Now() - start, 2.0 - 1e-6) << "held for the whole delay";
    // Once released, the held packets follow in consecutive frames, and a log line gives the
    // number still held: 2 after the first, 0 after the last.
    EXPECT_EQ(net.deliveries[3].frame, net.deliveries[2].frame + 1);
    EXPECT_EQ(net.deliveries[4].frame, net.deliveries[3].frame + 1);
    EXPECT_TRUE(net.log.Has("[Critical] 剩余阻塞协议数量：2"));
    EXPECT_TRUE(net.log.Has("[Critical] 剩余阻塞协议数量：0"));
}

// Id 9 is on the list but blocking is off. A listed packet then goes out beside the ordinary one,
// whereas two ordinary packets would need two frames.
TEST_F(TcpClient, ABlockedIdWhileNotBlockingGoesOutInTheSameFrameAsAnOrdinaryOne) {
    ConnectToPeer();
    SNetMgr::AddBlockMesg(std::vector<std::int32_t>{9});
    peer.Send(Concat({PacketBytes(1), PacketBytes(9)}));
    // Both packets must be in before the single step, or the second could miss that frame.
    ASSERT_TRUE(WaitFor([&] { return net.log.Count(">>>收到协议") == 2; }));
    net.world.Step();
    ASSERT_EQ(net.DeliveredIds(), (std::vector<std::int16_t>{1, 9}));
    EXPECT_EQ(net.deliveries[0].frame, net.deliveries[1].frame);
}

TEST_F(TcpClient, WithoutACallbackReceivedPacketsAreTakenAndDropped) {
    ConnectToPeer();
    // Takes away the callback that the NetWorld constructor has set.
    SNetMgr::ReceiveCallBack = nullptr;
    peer.Send(Concat({PacketBytes(1), PacketBytes(2)}));
    ASSERT_TRUE(WaitFor([&] { return net.log.Count(">>>收到协议") == 2; }));
    // One frame for each packet: they leave the queue at the usual pace even though nobody takes
    // them.
    net.StepFor(2);
    EXPECT_EQ(SNetMgr::Client().ReceiveCount(), 0u);
}

TEST_F(TcpClient, DisconnectDiscardsQueuedOutgoingAndUndeliveredPackets) {
    ConnectToPeer();
    peer.Send(PacketBytes(1));
    // Waits without running a frame, so the packet stays in the queue for Disconnect to discard.
    ASSERT_TRUE(WaitFor([&] { return SNetMgr::Client().ReceiveCount() == 1; }));
    SNetMgr::SendMessage(SWritePacket(5));
    SNetMgr::SendMessage(SWritePacket(6));
    SNetMgr::Disconnect();
    EXPECT_EQ(SNetMgr::Client().SendCount(), 0u);
    EXPECT_EQ(SNetMgr::Client().ReceiveCount(), 0u);
    EXPECT_FALSE(SNetMgr::Client().IsConnect());
    EXPECT_TRUE(peer.WaitClosed());
    // Frames after the disconnect would bring out a packet that was left in either queue.
    net.StepFor(5);
    EXPECT_TRUE(peer.Received().empty());
    EXPECT_TRUE(net.deliveries.empty());
}

TEST_F(TcpClient, ReConnectConnectsAgainToTheStoredAddress) {
    ConnectToPeer();
    SNetMgr::Disconnect();
    std::atomic<bool> called{false};
    SNetMgr::ReConnect([&] { called = true; });
    ASSERT_TRUE(WaitFor([&] { return called.load(); }));
    EXPECT_TRUE(SNetMgr::Client().IsConnect());
    EXPECT_EQ(SNetMgr::Client().ConnectInfo().Ip, "127.0.0.1");
    EXPECT_EQ(SNetMgr::Client().ConnectInfo().Port, peer.Port());
    // Two lines, one for the first connect and one for the second, which took the address from the
    // stored data.
    EXPECT_EQ(net.log.Count("SSocket: Begin connect to server:127.0.0.1 port:" + std::to_string(peer.Port())),
              2);
}

// A refused call returns false and never runs its callback. This differs from an attempt that
// starts and then fails, as in the next test.
TEST_F(TcpClient, RefusesAnEmptyHostAndOneThatDoesNotResolve) {
    bool called = false;
    SSocket& client = SNetMgr::Client();
    EXPECT_FALSE(client.Connect("", 80, [&] { called = true; }));
    EXPECT_TRUE(net.log.Has("[Error] SSocket: Connect arge is error..."));
    EXPECT_FALSE(client.Connect("no..such.host", 80, [&] { called = true; }));  // refused locally
    EXPECT_TRUE(net.log.Has("[Error] SSocket: Connect DNS Error..."));
    net.StepFor(5);
    EXPECT_FALSE(called);
}

TEST_F(TcpClient, AFailedConnectRunsTheCallbackWithIsConnectFalse) {
    int port;
    {
        TcpPeer gone;  // a port that had a server a moment ago
        port = gone.Port();
    }
    std::atomic<int> calls{0};
    // The call returns true because the attempt was started. Its failure is reported later,
    // through the callback and IsConnect.
    EXPECT_TRUE(SNetMgr::Client().Connect("127.0.0.1", port, [&] { ++calls; }));
    ASSERT_TRUE(WaitFor([&] { return calls == 1; }));
    EXPECT_FALSE(SNetMgr::Client().IsConnect());
    EXPECT_TRUE(net.log.Has("[Error] SSocket:创建异步连接失败..."));
}

// What the callback uses may go once Disconnect returns: a callback still running is waited for.
TEST_F(TcpClient, DisconnectReturnsOnlyAfterARunningConnectCallbackHasFinished) {
    std::atomic<bool> started{false}, finished{false};
    SNetMgr::Connect("127.0.0.1", peer.Port(), [&] {
        started = true;
        // Long enough for Disconnect to be called while the callback is still running. If it did
        // not wait, `finished` would still be false below.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        finished = true;
    });
    ASSERT_TRUE(WaitFor([&] { return started.load(); }));
    SNetMgr::Disconnect();
    EXPECT_TRUE(finished);
    EXPECT_FALSE(SNetMgr::Client().IsConnect());
}

// One way to end a pending attempt; `otherPort` belongs to a peer that does accept, for cases that
// need somewhere else to connect to.
struct CancelCase {
    const char* name;
    std::function<void(int otherPort)> cancel;  // ends the pending attempt
};

class TcpClientPending : public ::testing::TestWithParam<CancelCase> {};

// A peer that never accepts leaves the client connecting; whatever ends the attempt runs its
// callback once, not connected, before it returns, and the queued packets go with it.
TEST_P(TcpClientPending, AnAttemptEndedByTheClientCallsBackOnceNotConnected) {
    NetWorld net;
    // With a queue length of 0 and no accepting thread, a few connections fill the queue and the
    // next attempt stays pending.
    TcpPeer silent(false, 0);
    TcpPeer other;
    silent.FillBacklog();
    std::atomic<int> calls{0};
    // Starts as true, so that false at the end proves the callback has run and seen no connection.
    std::atomic<bool> connectedInCallback{true};
    SNetMgr::SendMessage(SWritePacket(1));
    EXPECT_TRUE(SNetMgr::Client().Connect("127.0.0.1", silent.Port(), [&] {
        connectedInCallback = SNetMgr::Client().IsConnect();
        ++calls;
    }));
    // About 150 ms of frames. The attempt must stay pending through them, with the packet still
    // queued and no callback made.
    net.StepFor(30, std::chrono::milliseconds(5));
    EXPECT_FALSE(SNetMgr::Client().IsConnect());
    EXPECT_EQ(SNetMgr::Client().SendCount(), 1u);
    EXPECT_EQ(calls, 0);
    GetParam().cancel(other.Port());
    EXPECT_EQ(calls, 1) << "called before the cancelling call returns";
    EXPECT_FALSE(connectedInCallback);
    // A few more frames to catch a second call of the callback.
    net.StepFor(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(SNetMgr::Client().SendCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, TcpClientPending,
    ::testing::Values(CancelCase{"Disconnect", [](int) { SNetMgr::Disconnect(); }},
                      CancelCase{"ANewConnect",
                                 [](int port) {
                                     // Packets go out during frames and none runs between these
                                     // two calls, so the packet for the old peer cannot reach the
                                     // new one before the queue is cleared.
                                     SNetMgr::Client().Connect("127.0.0.1", port, nullptr);
                                     SNetMgr::Client().Clear();  // the packet queued for the old peer
                                 }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(TcpClient, ConnectWhileConnectedClosesTheOldConnectionAndTalksToTheNewPeer) {
    ConnectToPeer();
    TcpPeer second;
    std::atomic<bool> called{false};
    SNetMgr::Connect("127.0.0.1", second.Port(), [&] { called = true; });
    // Checked without waiting: the old connection is closed inside the Connect call, before the
    // new attempt is done.
    EXPECT_TRUE(net.log.Has("[Critical] SSocket: 断开连接..."));
    EXPECT_TRUE(peer.WaitClosed());
    ASSERT_TRUE(WaitFor([&] { return called.load(); }));
    ASSERT_TRUE(second.WaitAccepted());
    EXPECT_TRUE(SNetMgr::Client().IsConnect());
    SNetMgr::SendMessage(SWritePacket(5));
    second.Send(PacketBytes(3));
    // The frames run here also send packet 5, which the next line expects at the new peer. It has
    // no body, hence 28 bytes.
    ASSERT_TRUE(WaitDeliveries(1));
    EXPECT_EQ(second.WaitReceived(28), SWritePacket(5).PacketBytes());
    EXPECT_EQ(net.DeliveredIds(), (std::vector<std::int16_t>{3}));
    EXPECT_TRUE(peer.Received().empty());
}

// Unlike an orderly close, a reset makes the receive fail, so an error line is expected instead of
// the one about the server closing.
TEST_F(TcpClient, AResetConnectionLogsTheReceiveErrorAndEnds) {
    ConnectToPeer();
    peer.ResetClient();
    ASSERT_TRUE(net.StepUntil([] { return !SNetMgr::Client().IsConnect(); }));
    EXPECT_TRUE(net.log.Has("[Error] ReciveAsyn: "));
}

// A peer that stops reading while it floods the client: the frames go on, the client still
// delivers what arrives, and once the send queue is full a send fails at once, logged.
TEST(TcpClientStalled, APeerThatStopsReadingNeitherFreezesTheFrameNorStopsDelivery) {
    NetWorld net;
    TcpPeer peer;
    // Must come before the connect, because an accepted connection takes its small receive buffer
    // from the listening socket.
    peer.StopReading();
    SNetMgr::Connect("127.0.0.1", peer.Port(), nullptr);
    ASSERT_TRUE(net.StepUntil([] { return SNetMgr::Client().IsConnect(); }));
    ASSERT_TRUE(peer.WaitAccepted());
    // On a thread of its own, since a send to the client can block while this thread has to keep
    // the frames running.
    std::thread flood([&] {
        for (std::int16_t id = 1; id <= 400; ++id) peer.Send(PacketBytes(id, 20000));
    });
    SWritePacket big(9);
    // Together with the 28-byte header the packet is exactly LenLimit bytes long, so the send path
    // fills up in few frames.
    big.WriteBytes(Bytes(SWritePacket::LenLimit - 28));
    int frames = 0;
    // The frame limit ends the loop even if the expected error never appears; the check below then
    // fails instead of the test hanging.
    for (; frames < 20000 && !net.log.Has("SSocket SendHandlerThread is error..."); ++frames) {
        SNetMgr::SendMessage(big);
        net.world.Step();
    }
    EXPECT_TRUE(net.log.Has("[Error] SSocket SendHandlerThread is error...the send queue is full"));
    EXPECT_LE(SNetMgr::Client().SendCount(), 1u) << "no frame waited for the peer";
    // The newest packets are kept (the queue's byte limit may drop older ones meanwhile).
    ASSERT_TRUE(net.StepUntil([&] { return !net.deliveries.empty() && net.deliveries.back().mesgId == 400; },
                              std::chrono::seconds(60)));
    flood.join();
}

// A flood of packets never read by the application: the queues keep to their byte and count
// limits (the oldest go), and the per-packet lines keep to their budget.
TEST_F(TcpClient, FloodsKeepToTheQueueLimitsAndTheLogBudget) {
    ConnectToPeer();
    SSocket& client = SNetMgr::Client();
    // A packet counts with its header, 28 + 200 = 228 bytes, so the limit of 2280 holds ten of
    // them, ordinary and held-back ones together.
    client.RecevByteLimit = 10 * 228;  // ten packets of 200 body bytes
    client.BlockBufferLimit = 3;
    client.PacketLinesPerSecond = 10;
    SNetMgr::AddBlockMesg(std::vector<std::int32_t>{9});
    SNetMgr::SetBlock(true);
    std::vector<Bytes> blocked;
    for (int i = 0; i < 5; ++i) blocked.push_back(PacketBytes(9, 200));
    peer.Send(Concat(blocked));
    // Five held-back packets against a limit of three: two are dropped. Waiting for this fixes the
    // starting point before the large flood.
    ASSERT_TRUE(WaitFor([&] { return client.DroppedCount() == 2; }));
    EXPECT_EQ(client.BlockedCount(), 3u);
    std::vector<Bytes> packets;
    for (std::int16_t id = 100; id < 1100; ++id) packets.push_back(PacketBytes(id, 200));
    peer.Send(Concat(packets));
    // Held-back packets go only when no ordinary one is left: 3 of them and 7 ordinary fit.
    ASSERT_TRUE(WaitFor([&] { return client.DroppedCount() == 995; }));
    EXPECT_EQ(client.ReceiveCount(), 7u);
    EXPECT_EQ(client.BlockedCount(), 3u);
    EXPECT_TRUE(net.log.Has("[Warning] SSocket: the receive queue is full"));
    EXPECT_TRUE(
        net.log.Has("[Warning] SSocket: more than 10 packet lines this second, the rest are left out"));
    // 1005 packets were received in all, so fewer lines than that show the budget at work. The
    // warning about the full queue is limited as well: far fewer lines than the 995 drops.
    EXPECT_LT(net.log.Count(">>>收到协议"), 1005);
    EXPECT_LT(net.log.Count("the receive queue is full"), 100);
    // The condition itself runs a frame at each check, which empties the ordinary queue one packet
    // at a time. Blocking is still on, so the last one delivered is the newest ordinary packet,
    // 1099.
    ASSERT_TRUE(WaitFor([&] {
        net.world.Step();
        return client.ReceiveCount() == 0;
    }));
    EXPECT_EQ(net.deliveries.back().mesgId, 1099);
}

TEST_F(TcpClient, DestroyingTheManagerWhileConnectedClosesTheConnectionAndDiscardsItsQueues) {
    ConnectToPeer();
    peer.Send(Concat({PacketBytes(1), PacketBytes(2), PacketBytes(3)}));
    // All three packets must be queued before the manager is destroyed, so that the last frame has
    // more to deliver than the one it can.
    ASSERT_TRUE(WaitFor([&] { return SNetMgr::Client().ReceiveCount() == 3; }));
    SNetMgr::SendMessage(SWritePacket(5));
    SNetMgr::SendMessage(SWritePacket(6));
    // Destruction takes effect at the end of the frame. That frame still delivers packet 1 and
    // sends packet 5; packets 2, 3 and 6 go with the queues.
    Stage::Destroy(&SNetMgr::Instance()->Owner());
    net.world.Step();  // the manager lives to the end of this frame, which still delivers one
    EXPECT_TRUE(peer.WaitClosed());
    peer.Send(PacketBytes(4));  // nothing left to receive it
    net.StepFor(5);
    EXPECT_EQ(net.DeliveredIds(), (std::vector<std::int16_t>{1}));
    EXPECT_EQ(peer.Received().size(), 28u) << "only the packet of the last frame went out";
}

}  // namespace
