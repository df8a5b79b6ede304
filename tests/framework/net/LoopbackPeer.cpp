/*
 * Runs the server side of the socket tests on background threads, so that a test can write to a
 * client and look at what it sent without serving the socket itself. Both peers bind to a port the
 * system picks, then start a thread that polls in steps of 10 ms and appends what arrives to a
 * buffer under a lock. The test thread reads copies of that buffer and steers the loop through
 * atomic flags. Sockets are closed only after the thread has been joined, since it may still be
 * polling them.
 */
#include "tests/framework/net/LoopbackPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace NetTest {
namespace {

// Port and address go in as network byte order. Port 0 asks the system for a free one.
sockaddr_in Loopback(int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

// Returns a bound socket which the caller must close, and hands the chosen port back through
// `port`.
int BoundSocket(int type, int& port) {
    const int fd = ::socket(AF_INET, type, 0);
    if (fd < 0) throw std::runtime_error("socket");
    sockaddr_in a = Loopback(0);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) throw std::runtime_error("bind");
    // The bind was made with port 0, so the real number is known only after asking the socket for
    // its name.
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    port = ntohs(a.sin_port);
    return fd;
}

// False on a timeout. A connection that has ended also counts as readable, and the read that
// follows then reports the end.
bool Readable(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, ms) > 0;
}

}  // namespace

// The socket listens before the thread starts, so a client can connect as soon as the constructor
// returns, even if nothing has been accepted yet.
TcpPeer::TcpPeer(bool accept, int backlog) : _accept(accept) {
    _listen = BoundSocket(SOCK_STREAM, _port);
    ::listen(_listen, backlog);
    _thread = std::thread([this] { Run(); });
}

TcpPeer::~TcpPeer() {
    _stop = true;
    // After ResetClient the thread has already been joined, hence the check.
    if (_thread.joinable()) _thread.join();
    if (_client >= 0) ::close(_client);
    for (int fd : _fillers) ::close(fd);
    ::close(_listen);
}

void TcpPeer::FillBacklog() {
    // Non-blocking connects until the queue of the never-accepting server is surely full.
    for (int i = 0; i < 4; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in a = Loopback(_port);
        ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        // Kept open until the destructor, so that these connections go on occupying the queue.
        _fillers.push_back(fd);
    }
    std::this_thread::sleep_for(100ms);
}

void TcpPeer::Run() {
    if (!_accept) return;
    while (!_stop && _client < 0)
        if (Readable(_listen, 10)) _client = ::accept(_listen, nullptr, nullptr);
    std::uint8_t buffer[4096];
    const int fd = _client;
    while (!_stop && fd >= 0) {
        if (!_reading || !Readable(fd, 10)) {
            // Without this pause the loop would spin at full speed while reading is switched off.
            if (!_reading) std::this_thread::sleep_for(1ms);
            continue;
        }
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        // Zero means the stream ended in order, a negative result an error such as a reset. Both
        // end the reader.
        if (n <= 0) {
            _closed = true;  // by either side
            return;
        }
        std::lock_guard guard(_lock);
        _received.insert(_received.end(), buffer, buffer + n);
    }
}

bool TcpPeer::WaitAccepted(std::chrono::milliseconds timeout) {
    return WaitFor([&] { return _client >= 0; }, timeout);
}

// A send may take only part of the bytes, so it loops until all are out. MSG_NOSIGNAL turns a
// broken connection into an error result instead of a signal that would end the test process.
bool TcpPeer::Send(std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::send(_client, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void TcpPeer::CloseClient() {
    // Shut down, not closed: the number stays ours until the destructor, so no other socket of
    // the process can get it while the reader still holds it.
    if (_client >= 0) ::shutdown(_client, SHUT_RDWR);
}

void TcpPeer::ResetClient() {
    _stop = true;  // the reader ends first, so the number is not read after it is given back
    _thread.join();
    // Lingering for zero seconds makes the close drop the connection with a reset instead of the
    // normal end of stream.
    const linger hard{1, 0};
    ::setsockopt(_client, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
    ::close(_client);
    _client = -1;
    _closed = true;
}

void TcpPeer::StopReading() {
    const int small = 4096;
    ::setsockopt(_listen, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    _reading = false;
}

// After a timeout it still returns what is there, so the result can be shorter than `count`; it
// can also be longer.
Bytes TcpPeer::WaitReceived(std::size_t count, std::chrono::milliseconds timeout) {
    WaitFor([&] { return Received().size() >= count; }, timeout);
    return Received();
}

Bytes TcpPeer::Received() {
    std::lock_guard guard(_lock);
    return _received;
}

UdpPeer::UdpPeer() {
    _socket = BoundSocket(SOCK_DGRAM, _port);
    _thread = std::thread([this] { Run(); });
}

UdpPeer::~UdpPeer() {
    _stop = true;
    _thread.join();
    ::close(_socket);
}

void UdpPeer::Run() {
    // Larger than the biggest UDP payload, so no datagram is cut off.
    std::uint8_t buffer[65536];
    while (!_stop) {
        if (!Readable(_socket, 10)) continue;
        sockaddr_in from{};
        socklen_t len = sizeof from;
        const ssize_t n =
            ::recvfrom(_socket, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &len);
        if (n < 0) continue;
        std::lock_guard guard(_lock);
        _datagrams.emplace_back(buffer, buffer + n);
        _lastSender.assign(reinterpret_cast<std::uint8_t*>(&from),
                           reinterpret_cast<std::uint8_t*>(&from) + len);
    }
}

std::vector<Bytes> UdpPeer::WaitDatagrams(std::size_t count, std::chrono::milliseconds timeout) {
    auto snapshot = [&] {
        std::lock_guard guard(_lock);
        return _datagrams;
    };
    WaitFor([&] { return snapshot().size() >= count; }, timeout);
    return snapshot();
}

// Needs a datagram to have arrived first, since that is where the address comes from. The address
// is copied under the lock and used after it is released.
void UdpPeer::Send(std::span<const std::uint8_t> bytes) {
    std::vector<std::uint8_t> to;
    {
        std::lock_guard guard(_lock);
        to = _lastSender;
    }
    ::sendto(_socket, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(to.data()),
             static_cast<socklen_t>(to.size()));
}

void UdpPeer::SendFromStranger(std::span<const std::uint8_t> bytes) {
    std::vector<std::uint8_t> to;
    {
        std::lock_guard guard(_lock);
        to = _lastSender;
    }
    int port = 0;
    // A new socket gets a port of its own, so the datagram reaches the client from the right host
    // but the wrong port.
    const int stranger = BoundSocket(SOCK_DGRAM, port);
    ::sendto(stranger, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(to.data()),
             static_cast<socklen_t>(to.size()));
    ::close(stranger);
}

}  // namespace NetTest
