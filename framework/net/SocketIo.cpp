/*
 * Runs Asio operations on one background thread and ties each completion to its socket by a
 * number. Opening, replacing or closing a socket raises socketId under the lock, and a handler
 * that finds a different number there does not use its result. ConnectTcp or OpenUdp comes first,
 * then StartReceive, which takes the number current at that moment and keeps one receive pending
 * at a time. Send works synchronously on the caller's thread under the same lock.
 */
#include "framework/net/SocketIo.h"

#include <array>
#include <mutex>
#include <thread>
#include <variant>

#include <asio.hpp>

#include "framework/log/Log.h"

namespace TrellEngine::Net {

using asio::ip::tcp;
using asio::ip::udp;

struct SocketIo::State {
    asio::io_context io;
    // Keeps run() from returning while no operation is pending; without it the thread would end
    // before the first connect.
    asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
    std::thread thread;

    // Guards the socket object: the main loop sends and closes, the completion thread re-arms.
    std::mutex lock;
    // Declared after io, so it is destroyed first: a socket must not outlive its io_context.
    std::variant<std::monostate, tcp::socket, udp::socket> socket;
    std::uint64_t socketId = 0;  // grows with every socket, so a handler knows a replaced one
};

namespace {

/// Closes whatever socket `s` holds; leaves it empty.
asio::error_code CloseSocket(std::variant<std::monostate, tcp::socket, udp::socket>& s) {
    asio::error_code ec;
    if (auto* t = std::get_if<tcp::socket>(&s)) {
        t->shutdown(tcp::socket::shutdown_both, ec);
        ec = {};  // a stream that never connected cannot shut down; that is no failure
        t->close(ec);
    } else if (auto* u = std::get_if<udp::socket>(&s)) {
        u->close(ec);
    }
    s = std::monostate{};
    return ec;
}

}  // namespace

SocketIo::SocketIo() : _state(std::make_unique<State>()) {
    // The thread and the connect handler hold the bare State pointer; this works because the
    // destructor joins the thread before State is freed.
    _state->thread = std::thread([state = _state.get()] { state->io.run(); });
}

SocketIo::~SocketIo() {
    {
        // The lock is released before the join: a handler still running may need it to finish, and
        // the join would then wait forever.
        std::lock_guard guard(_state->lock);
        CloseSocket(_state->socket);
        ++_state->socketId;
    }
    _state->work.reset();
    // Handlers still queued are dropped, not run; one already running is waited for by the join.
    _state->io.stop();
    _state->thread.join();
}

std::optional<SocketEndpoint> SocketIo::Resolve(const std::string& host, int port, std::string& error) {
    // The connect calls narrow the port to 16 bits, where 65536 would turn into 0, so the range is
    // checked here.
    if (port < 0 || port > 65535) {
        error = "port out of range";
        return std::nullopt;
    }
    // A local context is enough because this lookup is synchronous; it blocks the calling thread
    // until the name resolves or fails.
    asio::io_context io;
    tcp::resolver resolver(io);
    asio::error_code ec;
    auto results = resolver.resolve(tcp::v4(), host, std::to_string(port), ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    for (const auto& entry : results) {
        const auto address = entry.endpoint().address();
        if (address.is_v4()) return SocketEndpoint{address.to_string(), port};
    }
    error = "no IPv4 address";
    return std::nullopt;
}

bool SocketIo::ConnectTcp(const SocketEndpoint& to, std::function<void(bool, const std::string&)> done,
                          std::string& error) {
    asio::error_code ec;
    const auto address = asio::ip::make_address_v4(to.address, ec);
    // An address that does not parse returns before the lock, so the current socket stays open.
    if (ec) {
        error = ec.message();
        return false;
    }
    std::lock_guard guard(_state->lock);
    CloseSocket(_state->socket);
    const std::uint64_t id = ++_state->socketId;
    auto& socket = _state->socket.emplace<tcp::socket>(_state->io);
    socket.open(tcp::v4(), ec);
    if (ec) {
        error = ec.message();
        _state->socket = std::monostate{};
        return false;
    }
    socket.async_connect(tcp::endpoint(address, static_cast<unsigned short>(to.port)),
                         [state = _state.get(), id, done = std::move(done)](const asio::error_code& result) {
                             {
                                 std::lock_guard g(state->lock);
                                 // A connect that succeeded just before a close may already be
                                 // queued with no error set, so the error code alone cannot reveal
                                 // a stale attempt; the number can.
                                 if (id != state->socketId) return;  // cancelled by a close
                             }
                             if (result == asio::error::operation_aborted) return;
                             done(!result, result ? result.message() : std::string());
                         });
    return true;
}

bool SocketIo::OpenUdp(const SocketEndpoint& to, std::string& error) {
    asio::error_code ec;
    const auto address = asio::ip::make_address_v4(to.address, ec);
    std::lock_guard guard(_state->lock);
    // The old socket goes first, even when the address did not parse; after a failure there is no
    // socket at all.
    CloseSocket(_state->socket);
    ++_state->socketId;
    if (!ec) {
        auto& socket = _state->socket.emplace<udp::socket>(_state->io);
        socket.open(udp::v4(), ec);
        // Connected: the kernel then drops datagrams from anyone but the peer.
        if (!ec) socket.connect(udp::endpoint(address, static_cast<unsigned short>(to.port)), ec);
    }
    if (ec) {
        error = ec.message();
        CloseSocket(_state->socket);
        return false;
    }
    return true;
}

void SocketIo::StartReceive(ReceiveHandlers handlers) {
    std::uint64_t id;
    {
        std::lock_guard guard(_state->lock);
        // The number is read once here and passed along the whole loop, so the loop never moves
        // over to a later socket.
        id = _state->socketId;
    }
    Receive(std::make_shared<ReceiveHandlers>(std::move(handlers)), id);
}

void SocketIo::Receive(std::shared_ptr<ReceiveHandlers> handlers, std::uint64_t socketId) {
    // One byte more than a receive takes, so a datagram that does not fit is seen, not cut.
    auto buffer = std::make_shared<std::array<std::uint8_t, ReceiveSize + 1>>();
    std::lock_guard guard(_state->lock);
    if (socketId != _state->socketId) return;
    const bool datagram = std::holds_alternative<udp::socket>(_state->socket);
    // The handler shares ownership of the buffer and the handlers, which keeps both alive until
    // the receive completes. Every receive has its own buffer, so the span given to `bytes` is
    // valid only during that call.
    auto onDone = [this, handlers, buffer, socketId, datagram](const asio::error_code& ec, std::size_t n) {
        {
            // Released before any handler or Receive runs: the mutex is not recursive, Receive
            // locks it again, and a handler may call back into this class.
            std::lock_guard g(_state->lock);
            if (socketId != _state->socketId) return handlers->ended(ReceiveEnd::Closed, {});
        }
        if (ec == asio::error::operation_aborted) return handlers->ended(ReceiveEnd::Closed, {});
        if (datagram && ec == asio::error::connection_refused) {
            // An ICMP answer to an earlier datagram: the peer may come up later.
            Log::Warning("SSocket: the peer refused a datagram");
            return Receive(handlers, socketId);
        }
        // Zero bytes mean the end only on a stream; an empty datagram is valid and reaches `bytes`
        // as an empty span.
        if (ec == asio::error::eof || (!ec && n == 0 && !datagram))
            return handlers->ended(ReceiveEnd::PeerClosed, {});
        if (ec) return handlers->ended(ReceiveEnd::Failed, ec.message());
        // Only a datagram can get here: one of 1024 bytes passes, while a longer one fills all
        // 1025 bytes of the buffer. The stream branch below offers only 1024.
        if (n > ReceiveSize) return handlers->ended(ReceiveEnd::Oversize, {});
        if (!handlers->bytes(std::span<const std::uint8_t>(buffer->data(), n))) return;
        Receive(handlers, socketId);
    };
    if (auto* t = std::get_if<tcp::socket>(&_state->socket)) {
        t->async_read_some(asio::buffer(buffer->data(), ReceiveSize), std::move(onDone));
    } else if (auto* u = std::get_if<udp::socket>(&_state->socket)) {
        u->async_receive(asio::buffer(*buffer), std::move(onDone));
    }
}

std::optional<std::size_t> SocketIo::Send(std::span<const std::uint8_t> bytes, std::string& error) {
    asio::error_code ec;
    std::size_t sent = 0;
    std::lock_guard guard(_state->lock);
    if (auto* t = std::get_if<tcp::socket>(&_state->socket)) {
        // A TCP write repeats until all bytes are taken or an error occurs. It may block when the
        // peer reads slowly, and completions that need the lock wait meanwhile.
        sent = asio::write(*t, asio::buffer(bytes.data(), bytes.size()), ec);
    } else if (auto* u = std::get_if<udp::socket>(&_state->socket)) {
        sent = u->send(asio::buffer(bytes.data(), bytes.size()), 0, ec);
    } else {
        ec = asio::error::not_connected;
    }
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    return sent;
}

bool SocketIo::Close(std::string& error) {
    std::lock_guard guard(_state->lock);
    if (std::holds_alternative<std::monostate>(_state->socket)) return false;
    // Raised along with the close, so completions already queued for this socket are recognised as
    // stale.
    ++_state->socketId;
    if (const asio::error_code ec = CloseSocket(_state->socket)) error = ec.message();
    return true;
}

}  // namespace TrellEngine::Net
