#pragma once
// SocketIo: the operating-system side of one packet client, on standalone Asio (whose headers
// only SocketIo.cpp includes). It owns one completion thread for its whole life, and at most one
// socket at a time: an IPv4 TCP stream or an IPv4 UDP socket connected to its peer, so that only
// the peer's datagrams arrive. Calls on the socket from the main loop and from the completion
// thread are serialised by one lock; handlers run on the completion thread without it.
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
    /// Bytes one receive takes at most.
    static constexpr std::size_t ReceiveSize = 1024;

    enum class ReceiveEnd {
        Closed,      // our own close (or a socket replaced): nothing to report
        PeerClosed,  // the stream ended
        Oversize,    // a datagram longer than one receive
        Failed,      // any other error; the text says which
    };
    struct ReceiveHandlers {
        /// Returns false to end the loop.
        std::function<bool(std::span<const std::uint8_t>)> bytes;
        std::function<void(ReceiveEnd, const std::string& text)> ended;
    };

    SocketIo();
    ~SocketIo();
    SocketIo(const SocketIo&) = delete;
    SocketIo& operator=(const SocketIo&) = delete;

    /// The first IPv4 address of `host` with `port`; none (and `error`) when it does not resolve.
    static std::optional<SocketEndpoint> Resolve(const std::string& host, int port, std::string& error);

    /// Replaces the socket with a TCP one and starts connecting; `done(ok, errorText)` runs on the
    /// completion thread unless the attempt is cancelled by Close. False when it could not start.
    bool ConnectTcp(const SocketEndpoint& to, std::function<void(bool, const std::string&)> done,
                    std::string& error);
    /// Replaces the socket with a UDP one connected to `to`.
    bool OpenUdp(const SocketEndpoint& to, std::string& error);
    /// Starts the receive loop on the current socket; it runs until a handler ends it.
    void StartReceive(ReceiveHandlers handlers);
    /// Sends all of `bytes` (one datagram on UDP). Returns the count sent, or none and `error`.
    std::optional<std::size_t> Send(std::span<const std::uint8_t> bytes, std::string& error);
    /// Closes the socket, if there is one: true when there was. `error` is set when closing failed.
    bool Close(std::string& error);

private:
    struct State;
    void Receive(std::shared_ptr<ReceiveHandlers> handlers, std::uint64_t socketId);
    std::unique_ptr<State> _state;
};

}  // namespace TrellEngine::Net
