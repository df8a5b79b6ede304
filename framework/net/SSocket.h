#pragma once
// SSocket: a packet client over one TCP stream or UDP socket. Packets to send wait in a list and
// leave one per frame; received bytes are cut into packets on the completion thread and handed
// to the owning manager's callback one per frame on the main loop (plus one held-back packet of
// a blocked message id once blocking is off).
//
// Threads: every public call is for the main loop. The completion thread runs the connect
// completion (and the caller's connect callback) and the receive loop. The cache, the receive
// lists and the blocked ids are shared under one lock, held for the list work only (never across
// a socket call, a callback or a log line); IsConnect is atomic. Every connection has a
// generation: Disconnect starts a new one, so a completion of an older connection never touches
// the lists. Destroying the client joins its completion thread.
//
// A hostile peer is bounded: the received packets wait under a count and a byte limit (the
// oldest go first), a stream whose length field can never be cut is closed, a UDP datagram is
// taken only when it is made of whole packets, and the per-packet log lines are rate-limited.

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "framework/net/ISocket.h"
#include "framework/net/LogBudget.h"
#include "framework/net/PacketStreamCutter.h"
#include "framework/net/SConnectInfo.h"
#include "framework/net/SReadPacket.h"
#include "framework/net/SWritePacket.h"
#include "framework/net/SocketIo.h"

namespace TrellEngine::Net {

class SSocket : public ISocket {
public:
    SSocket();
    ~SSocket() override;

    /// Starts a TCP connection: true when the attempt has started. `callBack` (may be empty) runs
    /// once on the completion thread when the attempt ends, successful or not (tell by
    /// IsConnect()); an attempt ended by Disconnect or a new connect runs it with IsConnect false
    /// before either returns. Once they return, no callback of an earlier attempt is running or
    /// will run, so a callback must not wait for the main loop.
    bool Connect(const std::string& ip, int port, std::function<void()> callBack) override;
    /// Connects again to the stored address, the same kind as before: TCP through Connect, UDP
    /// through UDPConnect (then `callBack` runs at once, on the caller's thread).
    bool ReConnect(std::function<void()> callBack);
    /// Opens a UDP socket that sends to and receives only from `ip`:`port`.
    bool UDPConnect(const std::string& ip, int port);
    /// Closes the socket and discards queued outgoing packets, undelivered ones and the cache.
    void Disconnect() override;
    bool IsConnect() const override { return _connectInfo.IsConnect; }
    /// Queues a copy of `packet`; it goes out at the end of a frame while connected, without
    /// waiting for the peer (a packet that finds the socket's send queue full is lost, logged).
    void SendMessage(const SWritePacket& packet) override;
    /// Packets with these ids are held in the blocked list (duplicates are kept).
    void AddBlockMesg(std::span<const std::int32_t> ids);
    void AddBlockMesg(std::initializer_list<std::int32_t> ids) {
        AddBlockMesg(std::span(ids.begin(), ids.size()));
    }
    /// Empties the cache and the three packet lists; the blocked ids and the record stay.
    void Clear();

    /// At the end of every frame while connected: one send step, one dispatch step. The owner
    /// starts it once on itself; it must not outlive this client.
    Stage::Routine FrameRoutine();

    const SConnectInfo& ConnectInfo() const { return _connectInfo; }
    SSocketType SocketType() const { return _socketType; }
    /// Packets waiting to go out, to be delivered, and held back.
    std::size_t SendCount() const { return _sendList.size(); }
    std::size_t ReceiveCount() const;
    std::size_t BlockedCount() const;
    /// Received packets the queue limits have dropped since the client was made.
    std::uint64_t DroppedCount() const;

    /// While true, packets of blocked ids wait in the blocked list.
    bool SocketBlocking = false;
    /// The most packets waiting for delivery; the oldest go first.
    std::atomic<std::int32_t> RecevBufferLimit = 9999;
    /// The most held-back packets of blocked ids; the oldest go first.
    std::atomic<std::int32_t> BlockBufferLimit = 9999;
    /// The most bytes both lists of received packets hold together; the oldest ordinary packets go
    /// first, then the oldest held-back ones.
    std::atomic<std::int64_t> RecevByteLimit = 4 * 1024 * 1024;
    /// Per-packet log lines per second, each way; beyond it one line says they are left out.
    std::atomic<std::int32_t> PacketLinesPerSecond = 100;
    /// The longest packet the client accepts; a longer length field breaks the stream.
    std::atomic<std::int32_t> MaxPacketLen = 262144;

private:
    void SendStep();
    void DispatchStep();
    /// Starts a new generation, not connected, with empty lists; returns it. Caller holds _lock.
    std::uint64_t NewGeneration();
    /// Stores the address and resolves it (logged when it cannot be); false on failure.
    bool Remember(const std::string& ip, int port);
    /// Ends a pending attempt (its callback has run when this returns) and starts a new
    /// generation.
    std::uint64_t EndAttempts();
    void StartReceive(std::uint64_t generation, bool datagram);
    /// Takes one receive's bytes: a datagram on its own, stream bytes through the cache. False
    /// when they broke the stream (or belong to an older generation): the loop ends.
    bool OnBytes(std::uint64_t generation, bool datagram, std::span<const std::uint8_t> bytes);
    /// Logs one line about one packet with `write`, within the budget.
    void LogPacketLine(LogBudget& budget, void (*write)(const std::string&), const std::string& line);
    void OnReceiveEnd(std::uint64_t generation, SocketIo::ReceiveEnd end, const std::string& text);
    void OnConnected(std::uint64_t generation, bool ok, const std::function<void()>& callBack);
    /// Queues a packet under the limits; returns how many older packets it pushed out.
    std::size_t Route(SReadPacket packet);
    bool IsBlocked(std::int16_t mesgId) const;

    std::deque<SWritePacket> _sendList;  // main loop only

    mutable std::mutex _lock;  // guards everything down to _receiveEnded
    std::deque<SReadPacket> _receiveList;
    std::deque<SReadPacket> _receiveBlockList;
    std::vector<std::int32_t> _blockMesgIds;
    PacketStreamCutter _receiveCache{262144};
    std::size_t _queuedBytes = 0;  // bytes of the packets in both lists
    std::uint64_t _dropped = 0;
    std::uint64_t _generation = 0;
    bool _receiveEnded = false;  // the receive loop of this generation has stopped

    LogBudget _receiveLines;  // completion thread only
    LogBudget _dropLines;     // completion thread only
    LogBudget _sendLines;     // main loop only

    SConnectInfo _connectInfo;
    SSocketType _socketType = SSocketType::tcp;
    SocketEndpoint _remoteIp;
    SocketIo _socket;  // declared last, destroyed first: its thread ends before the lists go
};

}  // namespace TrellEngine::Net
