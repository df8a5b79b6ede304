#pragma once
// SNetMgr: the TCP packet connection of an application, as a static facade over one SSocket.
// It also holds back packets of chosen message ids, on demand or for a while.

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "framework/net/NetMgrBase.h"

namespace TrellEngine::Net {

class SNetMgr : public NetMgrBase<SNetMgr> {
public:
    /// Creates the instance; the address is not used.
    static void Init(const std::string& address);
    /// The client's Connect; `callBack` runs on the completion thread (see SSocket::Connect).
    static void Connect(const std::string& ip, int port, std::function<void()> callBack);
    static void SetBlock(bool state);
    /// Blocks now and unblocks after `delayTime` seconds (a timer on the manager's object).
    static void SetBlockTime(float delayTime);
    static void AddBlockMesg(std::span<const std::int32_t> mesgIds);
};

}  // namespace TrellEngine::Net
