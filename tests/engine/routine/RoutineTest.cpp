// Routines and scheduled calls: timing, nesting and lifetimes.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/ScheduledCall.h"
#include "engine/routine/Routine.h"
#include "engine/testing/TestWorld.h"

namespace Stage {
namespace {

// Runs small coroutines and scheduled lambdas on a bare component and moves time on by stepping a
// TestWorld, 60 steps to the second. The coroutines and lambdas report through references to the
// test's locals, which must therefore outlive their last run. Each test compares what was recorded
// between steps, so it pins down the frame in which something ran as well as whether it ran.
class Host : public Component {};

Routine Counter(std::vector<long long>& frames) {
    for (int i = 0; i < 3; ++i) {
        frames.push_back(Engine::Current().FrameCount());
        co_await NextFrame{};
    }
}

TEST(Routine, RunsAtOnceThenOncePerFrame) {
    TestWorld world;
    auto* host = SceneObject::Create("H")->AddComponent<Host>();
    world.Step();
    std::vector<long long> frames;
    host->StartRoutine(Counter(frames));
    // The body runs up to its first co_await inside StartRoutine, so frame 1 is noted before
    // another step.
    EXPECT_EQ(frames, (std::vector<long long>{1}));
    world.Step(3);
    // Two of the three steps note a frame; the last resume only leaves the loop.
    EXPECT_EQ(frames, (std::vector<long long>{1, 2, 3}));
}

Routine WaitsThenSets(double seconds, bool& done) {
    co_await WaitSeconds{seconds};
    done = true;
}

TEST(Routine, WaitSecondsUsesGameTime) {
    TestWorld world;
    auto* host = SceneObject::Create("H")->AddComponent<Host>();
    bool done = false;
    host->StartRoutine(WaitsThenSets(1.0, done));
    // 59 steps fall just short of one second; the 60th reaches it.
    world.Step(59);
    EXPECT_FALSE(done);
    world.Step();
    EXPECT_TRUE(done);
}

Routine Inner(std::vector<int>& order) {
    order.push_back(1);
    co_await NextFrame{};
    order.push_back(2);
}

// The operation is passed as a shared_ptr by value, so the coroutine holds its own share while it
// waits.
Routine Outer(std::vector<int>& order, std::shared_ptr<AsyncOperation> op) {
    order.push_back(0);
    co_await Inner(order);
    order.push_back(3);
    co_await op;
    order.push_back(4);
    co_await EndOfFrame{};
    order.push_back(5);
}

TEST(Routine, NestsRoutinesAndWaitsForOperations) {
    TestWorld world;
    auto* host = SceneObject::Create("H")->AddComponent<Host>();
    auto op = std::make_shared<AsyncOperation>();
    std::vector<int> order;
    host->StartRoutine(Outer(order, op));
    EXPECT_EQ(order, (std::vector<int>{0, 1}));
    world.Step(3);
    // Three steps are more than the inner routine needs, which shows the outer one held at the
    // unfinished operation.
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    op->Finish();
    // One step yields both 4 and 5, as the end of frame awaited is that same step's.
    world.Step();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST(Routine, EndsWhenItsObjectIsDeactivatedOrDestroyed) {
    TestWorld world;
    auto* object = SceneObject::Create("H");
    auto* host = object->AddComponent<Host>();
    bool done = false;
    host->StartRoutine(WaitsThenSets(0.1, done));
    object->SetActive(false);
    // Reactivating does not revive the routine, though the wait below runs well past its 0.1 s.
    object->SetActive(true);
    world.StepSeconds(0.5);
    EXPECT_FALSE(done);
    host->StartRoutine(WaitsThenSets(0.1, done));
    Destroy(object);
    world.StepSeconds(0.5);
    EXPECT_FALSE(done);
}

TEST(ScheduledCalls, RunWhileInactiveRepeatAndEndWithTheComponent) {
    TestWorld world;
    auto* object = SceneObject::Create("H");
    auto* host = object->AddComponent<Host>();
    int once = 0, repeats = 0;
    host->Schedule(0.5, [&] { ++once; });
    ScheduledCall repeating = host->ScheduleRepeating(0, 0.25, [&] { ++repeats; });
    object->SetActive(false);
    world.Step(1);
    EXPECT_EQ(repeats, 1);  // due now: the same frame's scheduled-calls step
    world.StepSeconds(1.0);
    EXPECT_EQ(once, 1);
    // Due at 0, 0.25, 0.5, 0.75 and 1.0 s: five runs after 61 steps.
    EXPECT_EQ(repeats, 5);
    repeating.Cancel();
    EXPECT_FALSE(repeating.IsPending());
    world.StepSeconds(1.0);
    EXPECT_EQ(repeats, 5);

    host->Schedule(0.1, [&] { ++once; });
    // Only the component goes, not its object, and that alone drops the pending call.
    Destroy(host);
    world.StepSeconds(0.5);
    EXPECT_EQ(once, 1);
}

TEST(ScheduledCalls, AHandleCancelsOnlyInTheEngineThatMadeIt) {
    ScheduledCall kept;
    {
        TestWorld first;
        kept = SceneObject::Create("H")->AddComponent<Host>()->Schedule(5, [] {});
        EXPECT_TRUE(kept.IsPending());
    }
    EXPECT_FALSE(kept.IsPending());
    TestWorld second;
    int runs = 0;
    const ScheduledCall fresh =
        SceneObject::Create("H")->AddComponent<Host>()->Schedule(0.1, [&] { ++runs; });
    // Without equal ids, the cancel below could not show that a handle is tied to its engine.
    ASSERT_EQ(fresh.Id(), kept.Id());  // each engine counts from one
    EXPECT_FALSE(kept.IsPending());
    kept.Cancel();
    EXPECT_TRUE(fresh.IsPending());
    second.StepSeconds(0.2);
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace Stage
