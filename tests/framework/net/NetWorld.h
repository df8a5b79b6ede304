#pragma once
// A headless world for the network tests: frames at a fixed step, the received packets of both
// managers in arrival order with the frame each came in, and the log lines of every thread.

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "engine/core/Time.h"
#include "engine/testing/TestWorld.h"
#include "framework/net/SNetMgr.h"
#include "framework/net/SUdpNetMgr.h"
#include "tests/framework/net/LogRecorder.h"
#include "tests/framework/net/LoopbackPeer.h"

namespace NetTest {

struct Delivery {
    std::int16_t mesgId;
    Bytes body;
    std::int64_t frame;
};

/// The bytes of a packet with `id` and a body of `bodySize` bytes counting up from `id`.
inline Bytes PacketBytes(std::int16_t id, std::size_t bodySize = 0) {
    TrellEngine::Net::SWritePacket p(id);
    Bytes body(bodySize);
    for (std::size_t i = 0; i < bodySize; ++i) body[i] = static_cast<std::uint8_t>(id + i);
    p.WriteBytes(body);
    return p.PacketBytes();
}

class NetWorld {
public:
    NetWorld() {
        auto record = [this](TrellEngine::Net::SReadPacket& p) {
            deliveries.push_back({p.MesgId(), p.Body(), Stage::Time::FrameCount()});
        };
        TrellEngine::Net::SNetMgr::ReceiveCallBack = record;
        TrellEngine::Net::SUdpNetMgr::ReceiveCallBack = record;
    }

    /// Steps frames (with a short real pause each, for the other thread) until `condition`;
    /// false after five seconds.
    template <class F>
    bool StepUntil(F&& condition, std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            world.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    /// Steps `frames` frames with a pause of `pause` after each.
    void StepFor(int frames, std::chrono::milliseconds pause = std::chrono::milliseconds(2)) {
        for (int i = 0; i < frames; ++i) {
            world.Step();
            std::this_thread::sleep_for(pause);
        }
    }

    std::vector<std::int16_t> DeliveredIds() const {
        std::vector<std::int16_t> ids;
        for (const Delivery& d : deliveries) ids.push_back(d.mesgId);
        return ids;
    }

    LogRecorder log;                   // before the world, so it sees the managers' lines to the end
    std::vector<Delivery> deliveries;  // before the world, whose end drops the callbacks filling it
    Stage::TestWorld world;
};

}  // namespace NetTest
