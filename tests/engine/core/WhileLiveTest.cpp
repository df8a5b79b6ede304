// Delayed calls made through WhileLive reach their receiver only while it lives.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/core/ScheduledCall.h"
#include "engine/core/WhileLive.h"
#include "engine/testing/TestWorld.h"

namespace Stage {
namespace {

class Host : public Component {};
class Counter : public Component {
public:
    int hits = 0;
    int* calls = nullptr;  // outlives the counter
};

TEST(WhileLive, ACallHostedElsewhereStopsReachingADestroyedComponent) {
    TestWorld world;
    auto* object = SceneObject::Create("Both");
    auto* host = object->AddComponent<Host>();
    auto* counter = object->AddComponent<Counter>();
    int calls = 0;
    counter->calls = &calls;
    // Both forms: the receiver passed in, or a plain call that captured it.
    host->ScheduleRepeating(0, 0, WhileLive(counter, [](Counter& c) { ++*c.calls; }));
    host->ScheduleRepeating(0, 0, WhileLive(counter, [counter] { *counter->calls += 10; }));
    world.Step();
    EXPECT_EQ(calls, 11);
    Destroy(counter);  // the object and the host stay
    world.Step();      // the counter is still there during this frame
    EXPECT_EQ(calls, 22);
    world.StepSeconds(0.5);
    EXPECT_EQ(calls, 22);
    EXPECT_TRUE(IsLive(host));
}

TEST(WhileLive, ArgumentsPassThroughAfterTheReceiver) {
    TestWorld world;
    auto* counter = SceneObject::Create("C")->AddComponent<Counter>();
    const std::function<void(int)> add = WhileLive(counter, [](Counter& c, int n) { c.hits += n; });
    add(3);
    EXPECT_EQ(counter->hits, 3);
    Destroy(&counter->Owner());
    world.Step();
    add(4);  // nothing to reach, nothing done
}

}  // namespace
}  // namespace Stage
