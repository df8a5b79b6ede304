/*
 * Checks that a routine awaiting work on another thread stays suspended until that work has
 * returned, and then goes on with its result. The tests control the timing with a gate: the worker
 * blocks on a future until the test fulfils the promise. Waiter runs the routine and records when
 * it resumed and what it saw, while the test steps frames or polls flags from outside. The Work
 * object is shared by test, component and worker, so it lasts as long as any of them needs it.
 */
#include "framework/velt/WaitForThreadedTask.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/testing/TestWorld.h"

namespace {

using VeltEngine::ThreadPriority;
using VeltEngine::WaitForThreadedTask;

// Shared with the worker by shared_ptr, as the header asks of tasks.
struct Work {
    // May be opened only once, as a second set_value on a promise throws.
    std::promise<void> gate;
    // Built from the gate, so it must stay declared after it.
    std::shared_future<void> opened = gate.get_future().share();
    // Atomic because a test polls it while the worker is still running.
    std::atomic<bool> finished{false};
    long long sum = 0;  // written by the worker, read after the wait
};

class Waiter : public Stage::Component {
public:
    explicit Waiter(std::shared_ptr<Work> work) : _work(std::move(work)) {}
    long long resumedFrame = -1;
    long long seenSum = -1;
    /// The wait in progress, for a test to watch its flag; null before and after.
    std::atomic<const WaitForThreadedTask*> waiting{nullptr};

protected:
    void OnSetUp() override { StartRoutine(Run()); }

private:
    Stage::Routine Run() {
        // The local copy is what the task captures, by value, so the worker holds its own share of
        // Work and does not depend on this component.
        std::shared_ptr<Work> work = _work;
        WaitForThreadedTask task(
            [work] {
                work->opened.wait();
                // The sum of 1 to 1000 is 1000 × 1001 / 2 = 500500, the value the tests expect.
                for (int i = 1; i <= 1000; ++i) work->sum += i;
                work->finished = true;
            },
            ThreadPriority::BelowNormal);
        // Published before the await, since nothing after that line runs until the task has
        // returned. It points to a local of this routine, hence the reset afterwards.
        waiting = &task;
        co_await task;
        waiting = nullptr;
        resumedFrame = Stage::Engine::Current().FrameCount();
        seenSum = work->sum;
    }
    std::shared_ptr<Work> _work;
};

// Frames until `done` holds, for at most a few seconds of wall time.
template <class Done>
bool StepUntil(Stage::TestWorld& world, Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        world.Step();
        // Gives the worker time to run between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST(WaitForThreadedTaskTest, ARoutineResumesAfterTheWorkerFinishedAndSeesItsResult) {
    Stage::TestWorld world;
    auto work = std::make_shared<Work>();
    auto* waiter = Stage::SceneObject::Create("Waiter")->AddComponent<Waiter>(work);
    world.Step(3);
    EXPECT_EQ(waiter->resumedFrame, -1);  // held at the gate
    work->gate.set_value();
    ASSERT_TRUE(StepUntil(world, [&] { return waiter->resumedFrame >= 0; }));
    EXPECT_EQ(waiter->seenSum, 500500);
}

// No timing: the test waits, between frames, until the task has returned; the very next frame
// resumes the routine.
TEST(WaitForThreadedTaskTest, TheRoutineResumesInTheFirstFrameAfterTheTaskReturned) {
    Stage::TestWorld world;
    auto work = std::make_shared<Work>();
    auto* waiter = Stage::SceneObject::Create("Waiter")->AddComponent<Waiter>(work);
    world.Step();
    const WaitForThreadedTask* task = waiter->waiting;
    ASSERT_NE(task, nullptr);
    work->gate.set_value();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Polls without stepping the world, so the routine has no frame in which to resume. That is
    // why resumedFrame is still -1 below, and why the single step after it must be the one that
    // resumes.
    while (task->keepWaiting() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_FALSE(task->keepWaiting());
    EXPECT_EQ(waiter->resumedFrame, -1);
    world.Step();
    EXPECT_EQ(waiter->resumedFrame, Stage::Engine::Current().FrameCount());
    EXPECT_EQ(waiter->seenSum, 500500);
}

TEST(WaitForThreadedTaskTest, AWorkerOutlivesItsDestroyedWaiterSafely) {
    Stage::TestWorld world;
    auto work = std::make_shared<Work>();
    Stage::SceneObject* object = Stage::SceneObject::Create("Waiter");
    object->AddComponent<Waiter>(work);
    world.Step();
    // Done while the worker is still held at the gate, so the task finishes only after its waiter
    // has gone.
    Stage::Destroy(object);  // the routine and its wait go with it
    world.Step();
    work->gate.set_value();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!work->finished && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(work->finished);
    world.Step(2);
}

TEST(WaitForThreadedTaskTest, FlagErrorsAndNullTasks) {
    Stage::TestWorld world;
    // With no task there is nothing to wait for, so the flag is down from the start.
    WaitForThreadedTask none(nullptr);
    EXPECT_FALSE(none.keepWaiting());
    EXPECT_EQ(none.Priority(), ThreadPriority::Normal);

    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    WaitForThreadedTask failing([opened] {
        opened.wait();
        throw std::runtime_error("disk on fire");
    });
    EXPECT_TRUE(failing.keepWaiting());
    EXPECT_EQ(failing.Error(), nullptr);
    gate.set_value();
    ASSERT_TRUE(StepUntil(world, [&] { return !failing.keepWaiting(); }));
    // The exception is carried over from the worker and keeps its original type when rethrown.
    // Until the task has failed, Error() is null.
    EXPECT_THROW(std::rethrow_exception(failing.Error()), std::runtime_error);
    EXPECT_TRUE(world.HasLine("[Except] WaitForThreadedTask: the task failed: disk on fire"));
}

}  // namespace
