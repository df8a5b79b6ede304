#pragma once
// ISocket: what a packet client offers its owner.

#include <functional>
#include <string>

#include "framework/net/SWritePacket.h"

namespace TrellEngine::Net {

enum class SSocketType { tcp = 0, udp = 1 };

class ISocket {
public:
    virtual ~ISocket() = default;
    virtual bool Connect(const std::string& ip, int port, std::function<void()> callBack) = 0;
    virtual void Disconnect() = 0;
    virtual bool IsConnect() const = 0;
    virtual void SendMessage(const SWritePacket& packet) = 0;
};

}  // namespace TrellEngine::Net
