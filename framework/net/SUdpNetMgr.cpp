/*
 * Forwards static calls to the one shared client; Connect drops UDPConnect's result, so callers
 * see no failure.
 */
#include "framework/net/SUdpNetMgr.h"

namespace TrellEngine::Net {

void SUdpNetMgr::Init() {
    Instance();
}

void SUdpNetMgr::Connect(const std::string& ip, int port) {
    Client().UDPConnect(ip, port);
}

void SUdpNetMgr::SetRecvBufferLimit(std::int32_t cnt) {
    Client().RecevBufferLimit = cnt;
}

}  // namespace TrellEngine::Net
