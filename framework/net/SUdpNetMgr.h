#pragma once
// SUdpNetMgr: the UDP packet exchange of an application, as a static facade over one SSocket
// whose delivery queue holds at most 60 packets unless told otherwise.

#include <cstdint>
#include <string>

#include "framework/net/NetMgrBase.h"

namespace TrellEngine::Net {

class SUdpNetMgr : public NetMgrBase<SUdpNetMgr> {
public:
    SUdpNetMgr() { _SSocket->RecevBufferLimit = 60; }

    /// Creates the instance.
    static void Init();
    /// The client's UDPConnect.
    static void Connect(const std::string& ip, int port);
    static void SetRecvBufferLimit(std::int32_t cnt);
};

}  // namespace TrellEngine::Net
