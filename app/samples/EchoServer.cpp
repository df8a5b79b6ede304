// sample_echo_server: the peer of sample_net_echo. A TCP server on 127.0.0.1 that sends every
// byte it receives straight back, to any number of clients, on plain POSIX sockets.
//
//   sample_echo_server [--port N] [--seconds S]
//
// It prints "port N" on its first line once it listens (port 0, the default, picks a free one),
// and runs until SIGINT or SIGTERM, or for S seconds.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

volatile std::sig_atomic_t g_stop = 0;
void OnStop(int) {
    g_stop = 1;
}

int Listen(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 16) != 0) {
        std::perror("sample_echo_server: listen");
        std::exit(1);
    }
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    std::printf("port %d\n", ntohs(a.sin_port));
    std::fflush(stdout);
    return fd;
}

/// Sends all of `n` bytes; false when the client is gone.
bool SendAll(int fd, const char* data, ssize_t n) {
    while (n > 0) {
        const ssize_t sent = ::send(fd, data, static_cast<std::size_t>(n), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        data += sent;
        n -= sent;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int port = 0;
    double seconds = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--port" || arg == "--seconds") && i + 1 < argc) {
            (arg == "--port" ? port = std::atoi(argv[++i]) : (seconds = std::atof(argv[++i]), 0));
        } else {
            std::fprintf(stderr, "usage: sample_echo_server [--port N] [--seconds S]\n");
            return 2;
        }
    }
    std::signal(SIGINT, OnStop);
    std::signal(SIGTERM, OnStop);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);

    std::vector<pollfd> fds{{Listen(port), POLLIN, 0}};
    char buffer[4096];
    while (!g_stop && (seconds <= 0 || std::chrono::steady_clock::now() < end)) {
        if (::poll(fds.data(), fds.size(), 50) <= 0) continue;
        if (fds[0].revents & POLLIN) {
            const int client = ::accept(fds[0].fd, nullptr, nullptr);
            if (client >= 0) fds.push_back({client, POLLIN, 0});
        }
        for (std::size_t i = fds.size(); i-- > 1;) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t n = ::recv(fds[i].fd, buffer, sizeof buffer, 0);
            if (n > 0 && SendAll(fds[i].fd, buffer, n)) continue;
            ::close(fds[i].fd);
            fds.erase(fds.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (const pollfd& p : fds) ::close(p.fd);
    return 0;
}
