#pragma once
// NetMgrBase<T>: what both network managers share. The manager owns one packet client for its
// whole life, runs the client's per-frame routine on itself and offers a static facade that acts
// on the singleton instance (made on first use). Destroying the manager disconnects, which
// discards the client's queues; the client then joins its completion thread, so nothing runs on
// a destroyed manager.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/EngineScoped.h"
#include "framework/net/SReadPacket.h"
#include "framework/net/SSocket.h"
#include "framework/net/SWritePacket.h"
#include "framework/singleton/StageSingleton.h"

namespace TrellEngine::Net {

template <class T>
class NetMgrBase : public StageSingleton<T> {
public:
    /// The application's handler for received packets, on the main loop; empty: they are dropped.
    /// Empty again when an engine ends, so a handler never outlives the objects it reaches.
    static inline Stage::EngineScoped<std::function<void(SReadPacket&)>> ReceiveCallBack;

    static void ReConnect(std::function<void()> callBack) { Client().ReConnect(std::move(callBack)); }
    static void Disconnect() { Client().Disconnect(); }
    static void SendMessage(const SWritePacket& packet) { Client().SendMessage(packet); }
    /// The instance's client.
    static SSocket& Client() { return *StageSingleton<T>::Instance()->_SSocket; }

protected:
    NetMgrBase() : _SSocket(std::make_unique<SSocket>()) {}

    void OnSetUp() override {
        StageSingleton<T>::OnSetUp();
        this->StartRoutine(_SSocket->FrameRoutine());
    }
    void OnTearDown() override { _SSocket->Disconnect(); }

    std::unique_ptr<SSocket> _SSocket;
};

}  // namespace TrellEngine::Net
