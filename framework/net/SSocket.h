#pragma once
// SSocket: a packet client over one TCP stream or UDP socket. Packets to send wait in a list and
// leave one per frame; received bytes are cut into packets on the completion thread and handed
// to the owning manager's callback one per frame on the main loop (plus one held-back packet of
// a blocked message id once blocking is off).
//
// Threads: every public call is for the main loop. The completion thread runs the connect
// completion (and the caller's connect callback) and the receive loop. The cache, the receive
// lists and the blocked ids are shared under one lock, held for the list work only; IsConnect is
// atomic. Every connection has a generation: Disconnect starts a new one, so a completion of an
// older connection never touches the lists. Destroying the client joins its completion thread.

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
    /// on the completion thread when the attempt ends, successful or not (tell by IsConnect()).
    /// An attempt ended by Disconnect or a new connect runs nothing: once either returns, no
    /// callback of an earlier attempt is running or will run, so it must not wait for the main
    /// loop.
    bool Connect(const std::string& ip, int port, std::function<void()> callBack) override;
    /// Connects again to the stored address, the same kind as before: TCP through Connect, UDP
    /// through UDPConnect (then `callBack` runs at once, on the caller's thread).
    bool ReConnect(std::function<void()> callBack);
    /// Opens a UDP socket that sends to and receives only from `ip`:`port`.
    bool UDPConnect(const std::string& ip, int port);
    /// Closes the socket and discards queued outgoing packets, undelivered ones and the cache.
    void Disconnect() override;
    bool IsConnect() const override { return _connectInfo.IsConnect; }
    /// Queues a copy of `packet`; it goes out at the end of a frame while connected.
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

    /// While true, packets of blocked ids wait in the blocked list.
    bool SocketBlocking = false;
    /// The most packets waiting for delivery; the oldest go first.
    std::atomic<std::int32_t> RecevBufferLimit = 9999;
    /// The longest packet the client accepts; a longer length field breaks the stream.
    std::atomic<std::int32_t> MaxPacketLen = 262144;

private:
    void SendStep();
    void DispatchStep();
    /// Starts a new generation, not connected, with empty lists; returns it. Caller holds _lock.
    std::uint64_t NewGeneration();
    /// A new generation, once no connect callback of an older one is running any more.
    /// Stores the address and resolves it (logged when it cannot be); false on failure.
    bool Remember(const std::string& ip, int port);
    std::uint64_t EndAttempts();
    void StartReceive(std::uint64_t generation);
    bool OnBytes(std::uint64_t generation, std::span<const std::uint8_t> bytes);
    void OnReceiveEnd(std::uint64_t generation, SocketIo::ReceiveEnd end, const std::string& text);
    void OnConnected(std::uint64_t generation, bool ok, const std::function<void()>& callBack);
    void Route(SReadPacket packet);
    bool IsBlocked(std::int16_t mesgId) const;

    std::deque<SWritePacket> _sendList;  // main loop only

    mutable std::mutex _lock;  // guards everything down to _receiveEnded
    std::deque<SReadPacket> _receiveList;
    std::deque<SReadPacket> _receiveBlockList;
    std::vector<std::int32_t> _blockMesgIds;
    PacketStreamCutter _receiveCache{262144};
    std::uint64_t _generation = 0;
    bool _receiveEnded = false;  // the receive loop of this generation has stopped

    std::recursive_mutex _callbackLock;  // held while a connect callback runs

    SConnectInfo _connectInfo;
    SSocketType _socketType = SSocketType::tcp;
    SocketEndpoint _remoteIp;
    SocketIo _socket;  // declared last, destroyed first: its thread ends before the lists go
};

}  // namespace TrellEngine::Net
