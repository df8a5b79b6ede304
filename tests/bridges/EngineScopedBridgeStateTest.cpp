// The bridges' and the network's process-wide names belong to the running engine: what one
// engine (or code between engines) leaves there is gone when the engine ends and when the next
// one starts.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bridges/AdManager.h"
#include "bridges/UMManager.h"
#include "engine/testing/TestWorld.h"
#include "framework/net/HttpMgr.h"
#include "framework/net/SNetMgr.h"
#include "framework/net/SPacket.h"
#include "framework/net/SReadPacket.h"
#include "framework/net/SUdpNetMgr.h"
#include "framework/net/SWritePacket.h"

namespace TrellEngine {
namespace {

struct Case {
    const char* name;
    std::function<void()> leave;  // what an engine leaves behind
    std::function<bool()> clean;
};

std::vector<Case> Cases() {
    using Net::SPacket;
    return {
        {"AdManager::AdCallback", [] { AdManager::AdCallback = [] {}; },
         [] { return !AdManager::AdCallback; }},
        {"UMManager::UM",
         [] {
             UMManager::UM = Stage::NativeClass{7, "com.trellworks.um.UMManager"};
         },
         [] { return UMManager::UM.IsNull() && UMManager::UM.name.empty(); }},
        {"HttpMgr::IsError", [] { Net::HttpMgr::IsError = true; }, [] { return !Net::HttpMgr::IsError; }},
        {"SPacket ids",
         [] {
             SPacket::srcid = 12;
             SPacket::desid = -3;
         },
         [] {
             const Net::SReadPacket stamped(Net::SWritePacket(1).PacketBytes());
             return SPacket::srcid == 0 && SPacket::desid == 0 && stamped.Srcid() == 0 &&
                    stamped.Desid() == 0;
         }},
        {"SNetMgr::ReceiveCallBack", [] { Net::SNetMgr::ReceiveCallBack = [](Net::SReadPacket&) {}; },
         [] { return !Net::SNetMgr::ReceiveCallBack; }},
        {"SUdpNetMgr::ReceiveCallBack", [] { Net::SUdpNetMgr::ReceiveCallBack = [](Net::SReadPacket&) {}; },
         [] { return !Net::SUdpNetMgr::ReceiveCallBack; }},
    };
}

TEST(EngineScopedBridgeState, AnEngineEndsAndTheNextStartsWithNothingLeftBehind) {
    // A callback left behind may hold what only that engine's objects kept alive.
    auto held = std::make_shared<int>(0);
    {
        Stage::TestWorld first;
        for (const Case& c : Cases()) {
            c.leave();
            ASSERT_FALSE(c.clean()) << c.name;
        }
        AdManager::AdCallback = [held] {};
        EXPECT_EQ(held.use_count(), 2);
    }
    EXPECT_EQ(held.use_count(), 1) << "the callback went with its engine";
    for (const Case& c : Cases()) {
        EXPECT_TRUE(c.clean()) << c.name << " after the engine ended";
        c.leave();  // set between engines
    }
    Stage::TestWorld second;
    for (const Case& c : Cases()) EXPECT_TRUE(c.clean()) << c.name << " when the next engine started";
}

}  // namespace
}  // namespace TrellEngine
