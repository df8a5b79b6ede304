#pragma once
// SocketIo: the operating-system side of one packet client, on standalone Asio (whose headers
// only SocketIo.cpp includes). It owns one completion thread for its whole life, and at most one
// socket at a time: an IPv4 TCP stream or an IPv4 UDP socket connected to its peer, so that only
// the peer's datagrams arrive. The socket is touched on the completion thread only: the main
// loop's calls are handed over to it, so no lock is held across a socket call and a send never
// waits for the peer. Outgoing bytes wait in a bounded queue; a send that would overfill it fails
// at once. Handlers run on the completion thread.
// The destructor closes the socket and joins the thread: no handler runs after it returns.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace TrellEngine::Net {

/// A resolved IPv4 end point.
struct SocketEndpoint {
    std::string address;  // dotted
    int port = 0;
    std::string ToString() const { return address + ":" + std::to_string(port); }
};

class SocketIo {
public:
    /// Bytes one receive takes at most. A datagram reaches the handler with one byte more when it
    /// was longer than that (and is cut there).
    static constexpr std::size_t ReceiveSize = 1024;
    /// Bytes waiting to go out at most; a send beyond it fails.
    static constexpr std::size_t SendQueueLimit = 256 * 1024;

    enum class ReceiveEnd {
        Closed,      // our own close (or a socket replaced): nothing to report
        PeerClosed,  // the stream ended
        Failed,      // any other error; the text says which
    };
    struct ReceiveHandlers {
        /// Returns false to end the loop.
        std::function<bool(std::span<const std::uint8_t>)> bytes;
        std::function<void(ReceiveEnd, const std::string& text)> ended;
    };
    using ConnectDone = std::function<void(bool ok, const std::string& errorText)>;

    /// `sendFailed(errorText)` runs on the completion thread when a write fails; the bytes queued
    /// behind it are dropped with it.
    explicit SocketIo(std::function<void(const std::string&)> sendFailed = {});
    ~SocketIo();
    SocketIo(const SocketIo&) = delete;
    SocketIo& operator=(const SocketIo&) = delete;

    /// The first IPv4 address of `host` with `port`; none (and `error`) when it does not resolve.
    static std::optional<SocketEndpoint> Resolve(const std::string& host, int port, std::string& error);

    /// Replaces the socket with a TCP one and starts connecting; `done` runs once on the
    /// completion thread: when the attempt ends, or with false when Close cancels it. False when
    /// it could not start (then `done` never runs).
    bool ConnectTcp(const SocketEndpoint& to, ConnectDone done, std::string& error);
    /// Replaces the socket with a UDP one connected to `to`.
    bool OpenUdp(const SocketEndpoint& to, std::string& error);
    /// Starts the receive loop on the current socket; it runs until a handler ends it.
    void StartReceive(ReceiveHandlers handlers);
    /// Queues all of `bytes` (one datagram on UDP) and returns their count; none and `error` when
    /// there is no socket or the queue would pass SendQueueLimit.
    std::optional<std::size_t> Send(std::span<const std::uint8_t> bytes, std::string& error);
    /// Closes the socket, if there is one, and drops what waits to go out: true when there was
    /// one; `error` is set when closing failed. A pending connect's `done` has run with false
    /// when it returns. Waits for the completion thread to finish its current handler.
    bool Close(std::string& error);
    /// Bytes queued and not yet sent.
    std::size_t QueuedBytes() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace TrellEngine::Net
