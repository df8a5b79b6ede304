/*
 * Moves packets between one socket and the application. SendMessage queues a packet, and
 * FrameRoutine sends one per frame and hands received ones to the manager's ReceiveCallBack. On
 * the way in, OnBytes cuts the bytes into packets and Route puts each into the ready queue or the
 * held one. The receive queues are shared with the completion thread under _lock, while _sendList
 * has no lock and belongs to the thread running FrameRoutine. Every TCP or UDP start gets a new
 * generation number, and a completion carrying an older one changes no connection state.
 */
#include "framework/net/SSocket.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/log/Log.h"
#include "framework/net/SNetMgr.h"
#include "framework/net/SUdpNetMgr.h"

namespace TrellEngine::Net {

SSocket::SSocket()
    : _socket([](const std::string& error) { Log::Error("SSocket SendHandlerThread is error..." + error); }) {
}

SSocket::~SSocket() = default;

// Stores the address before resolving it, so ReConnect can try the same host again after a failed
// lookup. _remoteIp changes only on success.
bool SSocket::Remember(const std::string& ip, int port) {
    _connectInfo.Ip = ip;
    _connectInfo.Port = port;
    std::string error;
    const auto remote = SocketIo::Resolve(ip, port, error);
    if (!remote) {
        Log::Error("SSocket: Connect DNS Error...");
        return false;
    }
    _remoteIp = *remote;
    return true;
}

bool SSocket::Connect(const std::string& ip, int port, std::function<void()> callBack) {
    if (IsConnect()) Disconnect();
    // By now a live connection is already gone, but the remembered address is untouched. Returning
    // here or on a failed lookup means callBack is never run.
    if (ip.empty()) {
        Log::Error("SSocket: Connect arge is error...");
        return false;
    }
    if (!Remember(ip, port)) return false;
    Log::Critical("SSocket: Begin connect to server:" + ip + " port:" + std::to_string(port));
    const std::uint64_t generation = EndAttempts();
    std::string error;
    return _socket.ConnectTcp(
        _remoteIp,
        [this, generation, callBack = std::move(callBack)](bool ok, const std::string&) {
            OnConnected(generation, ok, callBack);
        },
        error);
}

// Ends a TCP attempt. The generation test under the lock keeps a late success from marking a newer
// attempt as connected. callBack runs after failed and outdated attempts too, so it has to ask
// IsConnect for the outcome.
void SSocket::OnConnected(std::uint64_t generation, bool ok, const std::function<void()>& callBack) {
    bool connected = false;
    {
        std::lock_guard guard(_lock);
        if (ok && generation == _generation) {
            _receiveCache.Clear();
            _receiveEnded = false;
            _connectInfo.IsConnect = true;
            connected = true;
        }
    }
    if (connected) {
        Log::Critical("SSocket:创建异步连接成功...");
        StartReceive(generation, false);
    } else {
        Log::Error("SSocket:创建异步连接失败...");
    }
    if (callBack) callBack();
}

// Copies the address first because Remember writes to the fields it comes from. TCP runs callBack
// when the attempt completes; UDP runs it here, before returning, whether or not the socket
// opened.
bool SSocket::ReConnect(std::function<void()> callBack) {
    const std::string ip = _connectInfo.Ip;
    const int port = _connectInfo.Port;
    if (_socketType == SSocketType::tcp) return Connect(ip, port, std::move(callBack));
    const bool started = UDPConnect(ip, port);
    if (callBack) callBack();
    return started;
}

bool SSocket::UDPConnect(const std::string& ip, int port) {
    // Set before anything can fail, so after a failed open ReConnect still retries UDP and
    // DispatchStep still picks SUdpNetMgr's handler.
    _socketType = SSocketType::udp;
    if (IsConnect()) Disconnect();
    if (!Remember(ip, port)) return false;
    std::string error;
    // Before the new socket: a connect completing meanwhile must not arm a receive on it.
    const std::uint64_t generation = EndAttempts();
    if (!_socket.OpenUdp(_remoteIp, error)) {
        Log::Error("UDPConnect Is Error..." + error);
        return false;
    }
    Log::Debug("UDPConnect:" + _remoteIp.ToString());
    _connectInfo.IsConnect = true;
    StartReceive(generation, true);
    return true;
}

// Close's result decides whether a line is logged, and its error text decides which one. Packets
// still waiting to be sent or delivered are discarded.
void SSocket::Disconnect() {
    std::string error;
    if (_socket.Close(error)) {
        if (error.empty())
            Log::Critical("SSocket: 断开连接...");
        else
            Log::Error("SSocket: 断开连接错误..." + error);
    }
    EndAttempts();
    _sendList.clear();
}

// Keeps the generation and the connected flag, so unlike Disconnect it empties the queues without
// ending the connection.
void SSocket::Clear() {
    {
        std::lock_guard guard(_lock);
        _receiveCache.Clear();
        _receiveList.clear();
        _receiveBlockList.clear();
        _queuedBytes = 0;
    }
    _sendList.clear();
}

std::uint64_t SSocket::EndAttempts() {
    // Closing runs a pending attempt's callback (not connected) before it returns.
    std::string ignored;
    // Must come before the lock: the callback it may run is OnConnected, which takes _lock itself.
    _socket.Close(ignored);
    std::lock_guard guard(_lock);
    return NewGeneration();
}

// The caller holds _lock. Raising the number from 4 to 5 makes OnBytes and OnReceiveEnd calls
// still carrying 4 return without effect. _dropped is not reset, so it counts across connections.
std::uint64_t SSocket::NewGeneration() {
    // Under the lock, so a completion of the generation that ends cannot set it again.
    _connectInfo.IsConnect = false;
    _receiveCache.Clear();
    _receiveList.clear();
    _receiveBlockList.clear();
    _queuedBytes = 0;
    _receiveEnded = false;
    return ++_generation;
}

// Only queues. A packet added while not connected waits for a connection, unless Disconnect or
// Clear empties the queue first.
void SSocket::SendMessage(const SWritePacket& packet) {
    _sendList.push_back(packet);
}

// Affects packets that arrive later; those already in the ready queue stay there. Repeated ids do
// no harm, as IsBlocked only looks for a match.
void SSocket::AddBlockMesg(std::span<const std::int32_t> ids) {
    std::lock_guard guard(_lock);
    _blockMesgIds.insert(_blockMesgIds.end(), ids.begin(), ids.end());
}

std::size_t SSocket::ReceiveCount() const {
    std::lock_guard guard(_lock);
    return _receiveList.size();
}

std::uint64_t SSocket::DroppedCount() const {
    std::lock_guard guard(_lock);
    return _dropped;
}

std::size_t SSocket::BlockedCount() const {
    std::lock_guard guard(_lock);
    return _receiveBlockList.size();
}

void SSocket::StartReceive(std::uint64_t generation, bool datagram) {
    _socket.StartReceive({
        [this, generation, datagram](std::span<const std::uint8_t> bytes) {
            return OnBytes(generation, datagram, bytes);
        },
        [this, generation](SocketIo::ReceiveEnd end, const std::string& text) {
            OnReceiveEnd(generation, end, text);
        },
    });
}

// The caller holds _lock. The 16-bit id is widened with its sign, so wire bytes FF FF match a
// listed -1, not 65535.
bool SSocket::IsBlocked(std::int16_t mesgId) const {
    return std::find(_blockMesgIds.begin(), _blockMesgIds.end(), static_cast<std::int32_t>(mesgId)) !=
           _blockMesgIds.end();
}

// The caller holds _lock. Returns how many packets were dropped to make room, which can include
// the new one. _queuedBytes must stay the byte sum of both queues, so every push and pop adjusts
// it.
std::size_t SSocket::Route(SReadPacket packet) {
    std::size_t dropped = 0;
    auto dropOldest = [&](std::deque<SReadPacket>& list) {
        _queuedBytes -= list.front().Bytes().size();
        list.pop_front();
        ++dropped;
        ++_dropped;
    };
    _queuedBytes += packet.Bytes().size();
    if (IsBlocked(packet.MesgId())) {
        _receiveBlockList.push_back(std::move(packet));
        // A negative limit counts as 0 and keeps nothing; cast directly, -1 would become a huge
        // size and lift the limit.
        const auto limit = static_cast<std::size_t>(std::max<std::int32_t>(BlockBufferLimit, 0));
        while (_receiveBlockList.size() > limit) dropOldest(_receiveBlockList);
    } else {
        _receiveList.push_back(std::move(packet));
        const auto limit = static_cast<std::size_t>(std::max<std::int32_t>(RecevBufferLimit, 0));
        while (_receiveList.size() > limit) dropOldest(_receiveList);
    }
    // Both queues share this limit, and ready packets go before held ones. With a limit of 100, a
    // 50-byte packet joining a queued 60-byte one makes 110, so the older is dropped and 50
    // remain. The loop ends at the latest when both queues are empty and the sum is 0.
    const auto byteLimit = static_cast<std::size_t>(std::max<std::int64_t>(RecevByteLimit, 0));
    while (_queuedBytes > byteLimit) dropOldest(_receiveList.empty() ? _receiveBlockList : _receiveList);
    return dropped;
}

// Returns false for an outdated generation or a broken stream. A refused datagram still returns
// true, since it says nothing about the next one.
bool SSocket::OnBytes(std::uint64_t generation, bool datagram, std::span<const std::uint8_t> bytes) {
    struct Arrival {
        std::int16_t mesgId;
        std::size_t bodyLen;
    };
    std::vector<SReadPacket> packets;
    if (datagram) {
        // A datagram stands alone: whole packets filling it exactly, or nothing.
        static const std::string tooLong =
            fmt::format("SSocket: a datagram longer than {} bytes, dropped", SocketIo::ReceiveSize);
        const char* refused = nullptr;
        if (bytes.size() > SocketIo::ReceiveSize) {
            refused = tooLong.c_str();
        } else if (const auto wholes = PacketStreamCutter::WholePackets(bytes, MaxPacketLen)) {
            for (const auto& whole : *wholes) packets.emplace_back(whole);
        } else {
            refused = "SSocket: a datagram that is not whole packets, dropped";
        }
        if (refused) {
            LogPacketLine(_receiveLines, &Log::Warning<std::string>, refused);
            return true;
        }
    }
    std::vector<Arrival> arrivals;
    std::size_t dropped = 0;
    std::uint64_t droppedSoFar;
    PacketStreamCutter::Broken broken;
    {
        std::lock_guard guard(_lock);
        if (generation != _generation) return false;
        if (!datagram) {
            _receiveCache.SetMaxPacketLen(MaxPacketLen);
            // The span is valid only during the call, so each packet is built at once over its own
            // copy of the bytes.
            broken = _receiveCache.Feed(
                bytes, [&](std::span<const std::uint8_t> whole) { packets.emplace_back(whole); });
            // Packets cut before the bad length field are still routed below: a whole 40-byte
            // packet followed by a length of 5 delivers the first, then ends the connection.
            if (broken.broken) _receiveEnded = true;
        }
        for (SReadPacket& packet : packets) {
            // Noted before the move, so that logging can wait until the lock is released.
            arrivals.push_back({packet.MesgId(), packet.Body().size()});
            dropped += Route(std::move(packet));
        }
        droppedSoFar = _dropped;
    }
    for (const Arrival& a : arrivals)
        LogPacketLine(_receiveLines, &Log::Critical<std::string>,
                      fmt::format(">>>收到协议【{}】 -- BodyLen:{}", a.mesgId, a.bodyLen));
    // One line per second at most; the running total covers the drops that went unreported in
    // between.
    if (dropped > 0 && _dropLines.Take(1) == LogBudget::Answer::Log)
        Log::Warning(
            fmt::format("SSocket: the receive queue is full, {} packets dropped so far", droppedSoFar));
    if (broken.broken) {
        Log::Error(fmt::format("SSocket: broken packet stream (length field {}), closing", broken.length));
        return false;
    }
    return true;
}

void SSocket::LogPacketLine(LogBudget& budget, void (*write)(const std::string&), const std::string& line) {
    const std::int32_t perSecond = PacketLinesPerSecond;
    switch (budget.Take(perSecond)) {
        case LogBudget::Answer::Log:
            write(line);
            break;
        case LogBudget::Answer::First:
            Log::Warning(fmt::format("SSocket: more than {} packet lines this second, the rest are left out",
                                     perSecond));
            break;
        case LogBudget::Answer::Skip:
            break;
    }
}

// Only raises a flag; FrameRoutine does the disconnecting, after the ready queue has been
// delivered.
void SSocket::OnReceiveEnd(std::uint64_t generation, SocketIo::ReceiveEnd end, const std::string& text) {
    if (end == SocketIo::ReceiveEnd::Closed) return;
    {
        std::lock_guard guard(_lock);
        if (generation != _generation) return;
        _receiveEnded = true;
    }
    if (end == SocketIo::ReceiveEnd::PeerClosed)
        Log::Critical("SSocket: the server closed the connection");
    else
        Log::Error("ReciveAsyn: " + text);
}

Stage::Routine SSocket::FrameRoutine() {
    for (;;) {
        co_await Stage::EndOfFrame{};
        if (!IsConnect()) continue;
        SendStep();
        DispatchStep();
        bool ended;
        {
            // Read after DispatchStep, because a handler may have disconnected or reconnected,
            // which resets _receiveEnded. Held packets are not waited for, and Disconnect discards
            // them.
            std::lock_guard guard(_lock);
            // What arrived before the end is still delivered; then the connection goes.
            ended = _receiveEnded && _receiveList.empty();
        }
        if (ended) Disconnect();
    }
}

void SSocket::SendStep() {
    if (_sendList.empty()) return;
    // Taken off the queue before sending, so a packet whose send fails is not tried again.
    SWritePacket packet = std::move(_sendList.front());
    _sendList.pop_front();
    std::string error;
    const auto sent = _socket.Send(packet.Bytes(), error);
    if (!sent) {
        Log::Error("SSocket SendHandlerThread is error..." + error);
        return;
    }
    LogPacketLine(_sendLines, &Log::Critical<std::string>,
                  fmt::format("<<<发送协议【{}】 -- Packet Length:{}", packet.MesgId(), *sent));
}

// Delivers at most one ready packet and, unless SocketBlocking is set, one held packet per frame.
// The lock covers only the taking, so a handler may call methods that lock.
void SSocket::DispatchStep() {
    // A copy: a handler may replace the callback while it runs.
    const auto callBack =
        _socketType == SSocketType::tcp ? SNetMgr::ReceiveCallBack : SUdpNetMgr::ReceiveCallBack;
    auto takeOldest = [this](std::deque<SReadPacket>& list, std::optional<SReadPacket>& out) {
        std::lock_guard guard(_lock);
        if (list.empty()) return std::size_t{0};
        _queuedBytes -= list.front().Bytes().size();
        out.emplace(std::move(list.front()));
        list.pop_front();
        // The count before removal, so 0 can mean empty: with three held packets it returns 3 and
        // the log line says 2 remain.
        return list.size() + 1;
    };
    std::optional<SReadPacket> packet;
    takeOldest(_receiveList, packet);
    if (packet && callBack) callBack(*packet);
    // Read after the first handler has run, so a handler that changes SocketBlocking takes effect
    // in the same frame.
    if (SocketBlocking) return;
    packet.reset();
    if (const std::size_t waiting = takeOldest(_receiveBlockList, packet); waiting > 0) {
        Log::Critical("剩余阻塞协议数量：" + std::to_string(waiting - 1));
        if (callBack) callBack(*packet);
    }
}

}  // namespace TrellEngine::Net
