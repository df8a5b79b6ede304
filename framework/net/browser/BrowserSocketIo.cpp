// The browser build's packet sockets: a page can open neither TCP streams nor UDP sockets of its
// own, so every attempt fails with a reason that says so (the managers log it).
#include "framework/net/SocketIo.h"

namespace TrellEngine::Net {
namespace {

constexpr const char* kNoSockets =
    "packet sockets are not available in a browser (a page can open neither TCP nor UDP sockets)";

}  // namespace

struct SocketIo::State {};

SocketIo::SocketIo(std::function<void(const std::string&)> /*sendFailed*/)
    : _state(std::make_unique<State>()) {}

SocketIo::~SocketIo() = default;

std::optional<SocketEndpoint> SocketIo::Resolve(const std::string& /*host*/, int /*port*/,
                                                std::string& error) {
    error = kNoSockets;
    return std::nullopt;
}

bool SocketIo::ConnectTcp(const SocketEndpoint& /*to*/, ConnectDone /*done*/, std::string& error) {
    error = kNoSockets;
    return false;
}

bool SocketIo::OpenUdp(const SocketEndpoint& /*to*/, std::string& error) {
    error = kNoSockets;
    return false;
}

void SocketIo::StartReceive(ReceiveHandlers /*handlers*/) {}  // there is never a socket to read

std::optional<std::size_t> SocketIo::Send(std::span<const std::uint8_t> /*bytes*/, std::string& error) {
    error = kNoSockets;
    return std::nullopt;
}

bool SocketIo::Close(std::string& /*error*/) {
    return false;
}

std::size_t SocketIo::QueuedBytes() const {
    return 0;
}

}  // namespace TrellEngine::Net
