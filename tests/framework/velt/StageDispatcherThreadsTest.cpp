// Threads subscribe and unsubscribe while the main loop raises the dispatcher's events; scripts/tsan
// runs it under ThreadSanitizer.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/TestWorld.h"
#include "framework/velt/StageDispatcher.h"

namespace VeltEngine {
namespace {

using namespace Stage;

TEST(StageDispatcherThreadsTest, SubscribingFromOtherThreadsDuringRaisesLosesNothing) {
    TestWorld world;
    auto* dispatcher = SceneObject::Create("Hub")->AddComponent<StageDispatcher>();
    std::atomic<long> calls{0};
    std::atomic<bool> go{false};
    // Each thread keeps the handlers of its first 25 rounds and takes back those of the other 375,
    // so 4 x 25 = 100 must remain on each event.
    constexpr int kThreads = 4, kRounds = 400, kKept = 25;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            while (!go) std::this_thread::yield();
            for (int i = 0; i < kRounds; ++i) {
                // One handler object serves both Add and Remove in a round, so Remove is given the
                // very handler that was added.
                const StageDispatcher::EventHandler handler([&calls](SceneObject&) { ++calls; });
                dispatcher->OnUpdate.Add(handler);
                dispatcher->OnLateUpdate.Add(handler);
                if (i >= kKept) {
                    dispatcher->OnUpdate.Remove(handler);
                    dispatcher->OnLateUpdate.Remove(handler);
                }
            }
        });
    // Held back until all four threads exist, so that their adds and removes overlap the frames
    // stepped below.
    go = true;
    for (int frame = 0; frame < 200; ++frame) world.Step();
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(dispatcher->OnUpdate.Count(), static_cast<std::size_t>(kThreads * kKept));
    EXPECT_EQ(dispatcher->OnLateUpdate.Count(), static_cast<std::size_t>(kThreads * kKept));
    // How many calls the racing frames made depends on timing, so only the difference over one
    // more frame is checked. With the threads joined, that frame must give 2 events x 100 handlers
    // = 200 calls.
    const long before = calls;
    world.Step();
    EXPECT_EQ(calls - before, 2L * kThreads * kKept);
}

}  // namespace
}  // namespace VeltEngine
