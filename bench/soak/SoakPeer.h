#pragma once
// The soak's server on 127.0.0.1: for each connection in turn it sends numbered packets of random
// sizes as a stream cut at random places, never more than `window` packets ahead of what the
// client has delivered on that connection, until `total` packets have gone out in all.

#include <atomic>
#include <cstdint>
#include <thread>

namespace Soak {

/// What the peer and the client's main loop share.
struct Progress {
    std::atomic<std::int64_t> sentInConnection{0};       // the peer's count on its connection
    std::atomic<std::int64_t> deliveredInConnection{0};  // the client's, reset at every connect
    std::atomic<std::int64_t> sentTotal{0};
    std::atomic<bool> allSent{false};
};

class SoakPeer {
public:
    SoakPeer(Progress& progress, std::int64_t total, int window, std::uint32_t seed);
    ~SoakPeer();
    int Port() const { return _port; }

private:
    void Run();
    void Serve(int client);

    Progress& _progress;
    std::int64_t _total;
    int _window;
    std::uint32_t _seed;
    int _listen = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::thread _thread;
};

/// A packet's body is its number on the connection, its number in the run, then padding whose
/// bytes follow from the latter, so a delivered body can be checked byte for byte.
std::uint8_t PaddingByte(std::int32_t globalId, std::size_t index);

}  // namespace Soak
