#include "framework/net/SocketIo.h"

#include <array>
#include <atomic>
#include <deque>
#include <future>
#include <thread>
#include <variant>
#include <vector>

#include <asio.hpp>

#include "framework/log/Log.h"

namespace TrellEngine::Net {

using asio::ip::tcp;
using asio::ip::udp;

namespace {

using AnySocket = std::variant<std::monostate, tcp::socket, udp::socket>;

/// Closes whatever socket `s` holds; leaves it empty.
asio::error_code CloseSocket(AnySocket& s) {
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

struct SocketIo::State {
    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
    std::thread thread;
    std::function<void(const std::string&)> sendFailed;  // set once, before the thread starts
    std::atomic<std::size_t> queuedBytes{0};             // counted up by Send, down as bytes leave
    bool hasSocket = false;                              // main loop only

    // Completion thread only.
    AnySocket socket;
    std::uint64_t socketId = 0;  // grows with every socket, so a handler knows a replaced one
    ConnectDone connecting;      // the pending connect's completion
    std::deque<std::vector<std::uint8_t>> writes;
    bool writing = false;

    /// Runs `work` on the completion thread and waits for it (at once when already there).
    template <class F>
    void RunThere(F&& task) {
        if (io.get_executor().running_in_this_thread()) return task();
        std::promise<void> ran;
        asio::post(io, [&] {
            task();
            ran.set_value();
        });
        ran.get_future().wait();
    }

    /// Ends the current socket; a pending connect is told it failed, unless `quiet`.
    asio::error_code Replace(AnySocket next, bool quiet) {
        ++socketId;
        ConnectDone cancelled = std::move(connecting);
        connecting = nullptr;
        const asio::error_code ec = CloseSocket(socket);
        socket = std::move(next);
        for (const auto& w : writes) queuedBytes -= w.size();
        writes.clear();
        writing = false;
        if (cancelled && !quiet) cancelled(false, "cancelled");
        return ec;
    }

    void WriteNext() {
        if (writing || writes.empty()) return;
        writing = true;
        const auto buffer = asio::buffer(writes.front());
        auto onDone = [this, id = socketId](const asio::error_code& ec, std::size_t) {
            if (id != socketId) return;  // closed meanwhile: the queue went with it
            writing = false;
            queuedBytes -= writes.front().size();
            writes.pop_front();
            if (ec) {
                // The stream is broken: what waits behind would fail the same way, one line each.
                for (const auto& w : writes) queuedBytes -= w.size();
                writes.clear();
                if (sendFailed) sendFailed(ec.message());
            }
            WriteNext();
        };
        if (auto* t = std::get_if<tcp::socket>(&socket)) {
            asio::async_write(*t, buffer, std::move(onDone));
        } else if (auto* u = std::get_if<udp::socket>(&socket)) {
            u->async_send(buffer, std::move(onDone));
        } else {
            writing = false;
        }
    }

    void Receive(std::shared_ptr<ReceiveHandlers> handlers, std::uint64_t id) {
        if (id != socketId) return;
        // One byte more than a receive takes, so a datagram that does not fit is seen, not cut.
        auto buffer = std::make_shared<std::array<std::uint8_t, ReceiveSize + 1>>();
        const bool datagram = std::holds_alternative<udp::socket>(socket);
        auto onDone = [this, handlers, buffer, id, datagram](const asio::error_code& ec, std::size_t n) {
            if (id != socketId || ec == asio::error::operation_aborted)
                return handlers->ended(ReceiveEnd::Closed, {});
            if (datagram && ec == asio::error::connection_refused) {
                // An ICMP answer to an earlier datagram: the peer may come up later.
                Log::Warning("SSocket: the peer refused a datagram");
                return Receive(handlers, id);
            }
            if (ec == asio::error::eof || (!ec && n == 0 && !datagram))
                return handlers->ended(ReceiveEnd::PeerClosed, {});
            if (ec) return handlers->ended(ReceiveEnd::Failed, ec.message());
            if (!handlers->bytes(std::span<const std::uint8_t>(buffer->data(), n))) return;
            Receive(handlers, id);
        };
        if (auto* t = std::get_if<tcp::socket>(&socket)) {
            t->async_read_some(asio::buffer(buffer->data(), ReceiveSize), std::move(onDone));
        } else if (auto* u = std::get_if<udp::socket>(&socket)) {
            u->async_receive(asio::buffer(*buffer), std::move(onDone));
        }
    }
};

SocketIo::SocketIo(std::function<void(const std::string&)> sendFailed) : _state(std::make_unique<State>()) {
    _state->sendFailed = std::move(sendFailed);
    _state->thread = std::thread([state = _state.get()] { state->io.run(); });
}

SocketIo::~SocketIo() {
    _state->RunThere([state = _state.get()] { state->Replace(std::monostate{}, true); });
    _state->work.reset();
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

bool SocketIo::ConnectTcp(const SocketEndpoint& to, ConnectDone done, std::string& error) {
    asio::error_code ec;
    const auto address = asio::ip::make_address_v4(to.address, ec);
    // A socket no other thread knows yet may be opened here; it is handed over whole.
    tcp::socket socket(_state->io);
    if (!ec) socket.open(tcp::v4(), ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    _state->hasSocket = true;
    const tcp::endpoint peer(address, static_cast<unsigned short>(to.port));
    asio::post(_state->io,
               [state = _state.get(), socket = std::move(socket), peer, done = std::move(done)]() mutable {
                   state->Replace(std::move(socket), false);
                   state->connecting = std::move(done);
                   std::get<tcp::socket>(state->socket)
                       .async_connect(peer, [state, id = state->socketId](const asio::error_code& result) {
                           if (id != state->socketId) return;  // Close has told it already
                           ConnectDone finished = std::move(state->connecting);
                           state->connecting = nullptr;
                           if (finished) finished(!result, result ? result.message() : std::string());
                       });
               });
    return true;
}

bool SocketIo::OpenUdp(const SocketEndpoint& to, std::string& error) {
    asio::error_code ec;
    const auto address = asio::ip::make_address_v4(to.address, ec);
    udp::socket socket(_state->io);
    if (!ec) socket.open(udp::v4(), ec);
    // Connected: the kernel then drops datagrams from anyone but the peer.
    if (!ec) socket.connect(udp::endpoint(address, static_cast<unsigned short>(to.port)), ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    _state->hasSocket = true;
    asio::post(_state->io, [state = _state.get(), socket = std::move(socket)]() mutable {
        state->Replace(std::move(socket), false);
    });
    return true;
}

void SocketIo::StartReceive(ReceiveHandlers handlers) {
    asio::post(_state->io,
               [state = _state.get(), handlers = std::make_shared<ReceiveHandlers>(std::move(handlers))] {
                   state->Receive(handlers, state->socketId);
               });
}

std::optional<std::size_t> SocketIo::Send(std::span<const std::uint8_t> bytes, std::string& error) {
    if (!_state->hasSocket) {
        error = "not connected";
        return std::nullopt;
    }
    if (_state->queuedBytes + bytes.size() > SendQueueLimit) {
        error = "the send queue is full (the peer does not read)";
        return std::nullopt;
    }
    _state->queuedBytes += bytes.size();
    asio::post(_state->io, [state = _state.get(),
                            copy = std::vector<std::uint8_t>(bytes.begin(), bytes.end())]() mutable {
        state->writes.push_back(std::move(copy));
        state->WriteNext();
    });
    return bytes.size();
}

bool SocketIo::Close(std::string& error) {
    if (!_state->hasSocket) return false;
    _state->hasSocket = false;
    asio::error_code ec;
    _state->RunThere([&] { ec = _state->Replace(std::monostate{}, false); });
    if (ec) error = ec.message();
    return true;
}

std::size_t SocketIo::QueuedBytes() const {
    return _state->queuedBytes;
}

}  // namespace TrellEngine::Net
