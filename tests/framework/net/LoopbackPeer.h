#pragma once
// Peers for the socket tests, on 127.0.0.1 only, on plain POSIX sockets: a TCP server that
// accepts one client, and a UDP peer. Every wait is bounded; the destructor closes everything.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace NetTest {

using Bytes = std::vector<std::uint8_t>;
using namespace std::chrono_literals;

/// Waits up to `timeout` for `condition`, checking every millisecond.
template <class F>
bool WaitFor(F&& condition, std::chrono::milliseconds timeout = 5s) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

/// A TCP server that accepts one connection and records what it reads.
class TcpPeer {
public:
    /// `backlog` 0 and `accept` false: a server whose queue fills and that never accepts.
    explicit TcpPeer(bool accept = true, int backlog = 4);
    ~TcpPeer();
    TcpPeer(const TcpPeer&) = delete;
    TcpPeer& operator=(const TcpPeer&) = delete;

    int Port() const { return _port; }
    /// For a server that never accepts: connections that fill its queue, so the next one hangs.
    void FillBacklog();
    bool WaitAccepted(std::chrono::milliseconds timeout = 5s);
    /// Writes to the accepted client; false once it is gone.
    bool Send(std::span<const std::uint8_t> bytes);
    /// Closes the accepted connection (the client sees the stream end).
    void CloseClient();
    /// Resets the accepted connection (the client's receive fails); the peer reads no more.
    void ResetClient();
    /// From now on nothing is read, with a small receive buffer for connections accepted later:
    /// a peer that lets the client's sends pile up.
    void StopReading();
    /// Waits until at least `count` bytes were read; returns what was read.
    Bytes WaitReceived(std::size_t count, std::chrono::milliseconds timeout = 5s);
    Bytes Received();
    /// Whether the connection has ended (the client closed it, or CloseClient).
    bool WaitClosed(std::chrono::milliseconds timeout = 5s) {
        return WaitFor([&] { return _closed.load(); }, timeout);
    }

private:
    void Run();
    int _listen = -1;
    int _port = 0;
    std::atomic<int> _client{-1};
    std::atomic<bool> _stop{false};
    std::atomic<bool> _closed{false};
    std::atomic<bool> _reading{true};
    bool _accept;
    std::vector<int> _fillers;
    std::mutex _lock;
    Bytes _received;
    std::thread _thread;
};

/// A UDP socket bound to 127.0.0.1 that records datagrams and answers the last sender.
class UdpPeer {
public:
    UdpPeer();
    ~UdpPeer();
    UdpPeer(const UdpPeer&) = delete;
    UdpPeer& operator=(const UdpPeer&) = delete;

    int Port() const { return _port; }
    /// Waits for `count` datagrams; returns those received so far.
    std::vector<Bytes> WaitDatagrams(std::size_t count, std::chrono::milliseconds timeout = 5s);
    /// One datagram to the last sender, from this peer's socket.
    void Send(std::span<const std::uint8_t> bytes);
    /// The same, from another socket: a stranger the client must not listen to.
    void SendFromStranger(std::span<const std::uint8_t> bytes);

private:
    void Run();
    int _socket = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::mutex _lock;
    std::vector<Bytes> _datagrams;
    std::vector<std::uint8_t> _lastSender;  // a sockaddr_in
    std::thread _thread;
};

}  // namespace NetTest
