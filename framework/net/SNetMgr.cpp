/*
 * Forwards static calls to the singleton's client, creating the manager on first use. A timed
 * block is an ordinary block plus a delayed unblock, scheduled on the manager's owner object.
 */
#include "framework/net/SNetMgr.h"

#include "framework/scene/StageExtend.h"

namespace TrellEngine::Net {

void SNetMgr::Init(const std::string&) {
    Instance();
}

void SNetMgr::Connect(const std::string& ip, int port, std::function<void()> callBack) {
    Client().Connect(ip, port, std::move(callBack));
}

void SNetMgr::SetBlock(bool state) {
    Client().SocketBlocking = state;
}

void SNetMgr::SetBlockTime(float delayTime) {
    SetBlock(true);
    StageExtend::Invoke(&Instance()->Owner(), delayTime, [] { SetBlock(false); });
}

void SNetMgr::AddBlockMesg(std::span<const std::int32_t> mesgIds) {
    Client().AddBlockMesg(mesgIds);
}

}  // namespace TrellEngine::Net
