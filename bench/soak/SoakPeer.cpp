/*
 * Runs the sending end of a loopback soak test on its own thread, accepting one client at a time
 * and streaming numbered packets to it. Packets are built whole, appended to a byte buffer and
 * written out in random slices. Counters shared with the receiving side hold the sender to a fixed
 * window of undelivered packets. Sequence numbers restart with each connection, while global ids
 * carry on across them.
 */
#include "bench/soak/SoakPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <stdexcept>
#include <vector>

#include "framework/net/SWritePacket.h"

namespace Soak {

// Computed from id and index alone, so the receiver can check a body without a copy: id 10, index
// 5 gives 315 & 255 = 59.
std::uint8_t PaddingByte(std::int32_t globalId, std::size_t index) {
    return static_cast<std::uint8_t>((static_cast<std::uint32_t>(globalId) * 31u + index) & 0xFFu);
}

SoakPeer::SoakPeer(Progress& progress, std::int64_t total, int window, std::uint32_t seed)
    : _progress(progress), _total(total), _window(window), _seed(seed) {
    _listen = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(_listen, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(_listen, 4) != 0)
        throw std::runtime_error("soak peer: cannot listen on 127.0.0.1");
    socklen_t len = sizeof a;
    ::getsockname(_listen, reinterpret_cast<sockaddr*>(&a), &len);
    // The port was left at zero for the bind, so the system chose one; this is where it becomes
    // known.
    _port = ntohs(a.sin_port);
    // Started last, because Run uses the listening socket at once.
    _thread = std::thread([this] { Run(); });
}

SoakPeer::~SoakPeer() {
    _stop = true;
    _thread.join();
    ::close(_listen);
}

void SoakPeer::Run() {
    while (!_stop) {
        pollfd p{_listen, POLLIN, 0};
        // The 10 ms timeout lets the loop notice _stop even when no client comes.
        if (::poll(&p, 1, 10) <= 0) continue;
        const int client = ::accept(_listen, nullptr, nullptr);
        if (client < 0) continue;
        const int yes = 1;
        ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        Serve(client);
        ::close(client);
    }
}

namespace {

/// Whether the client has closed the connection (it never sends).
bool Closed(int fd) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 0) <= 0) return false;
    char byte;
    return ::recv(fd, &byte, 1, MSG_DONTWAIT) <= 0;
}

bool SendAll(int fd, const std::uint8_t* data, std::size_t n) {
    while (n > 0) {
        // A send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed connection into an error return instead of a SIGPIPE.
        const ssize_t sent = ::send(fd, data, n, MSG_NOSIGNAL);
        if (sent <= 0) return false;
        data += sent;
        n -= static_cast<std::size_t>(sent);
    }
    return true;
}

}  // namespace

void SoakPeer::Serve(int client) {
    std::mt19937 random(_seed++);
    _progress.sentInConnection = 0;
    std::vector<std::uint8_t> pending;  // stream bytes not yet written
    std::int32_t seq = 0;
    while (!_stop && !Closed(client)) {
        const bool full = _progress.sentInConnection - _progress.deliveredInConnection >= _window;
        // Without flushing here, a packet's tail could stay in the buffer, the client could never
        // complete it, and the window would not reopen.
        if (full || _progress.allSent) {
            // Nothing more to add for now: the rest of the stream goes out whole.
            if (!pending.empty() && !SendAll(client, pending.data(), pending.size())) return;
            pending.clear();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            continue;
        }
        const auto globalId = static_cast<std::int32_t>(_progress.sentTotal.fetch_add(1));
        TrellEngine::Net::SWritePacket packet(static_cast<std::int16_t>(globalId % 30000));
        packet.WriteInt(seq++);
        packet.WriteInt(globalId);
        std::vector<std::uint8_t> padding(random() % 3000);
        for (std::size_t i = 0; i < padding.size(); ++i) padding[i] = PaddingByte(globalId, i);
        packet.WriteBytes(padding);
        const auto bytes = packet.Bytes();
        pending.insert(pending.end(), bytes.begin(), bytes.end());
        ++_progress.sentInConnection;
        // Set after the count above, so that a client seeing allSent does not compare its
        // deliveries with a total that lacks the last packet.
        if (globalId + 1 >= _total) _progress.allSent = true;
        // A random part of what is pending: packets split anywhere, several in one write.
        const std::size_t part = std::min<std::size_t>(pending.size(), 1 + random() % 4000);
        if (!SendAll(client, pending.data(), part)) return;
        pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(part));
    }
}

}  // namespace Soak
