#pragma once
// SConnectInfo: what a packet client last connected to, and whether it counts as connected.
// IsConnect is read and written from the main loop and the completion thread, so it is atomic.

#include <atomic>
#include <string>

namespace TrellEngine::Net {

class SConnectInfo {
public:
    std::string Ip;
    int Port = 0;
    std::atomic<bool> IsConnect = false;
    bool IsNeedClose = false;

    void Clear() {
        Port = 0;
        IsConnect = false;
        IsNeedClose = false;
        Ip.clear();
    }
};

}  // namespace TrellEngine::Net
