/*
 * Checks the timers that StageExtend attaches to a scene object: count-downs, one-shot calls and
 * repeating calls, plus STimer's formatting and measuring helpers. Each timer is an STimer
 * component on its host, so a test starts it through StageExtend, advances a TestWorld by frames
 * or seconds, and then looks at what the callback recorded and whether the component is still
 * there. Frames run at 60 a second, which turns delays into exact frame numbers: 0.5 s is frame
 * 30. Removal and destruction take effect at the end of a frame, so a test must step once more
 * before it expects an object or timer to be gone.
 */
#include "framework/timer/STimer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/WhileLive.h"
#include "engine/testing/TestWorld.h"
#include "framework/scene/StageExtend.h"

namespace {

using TrellEngine::StageExtend;
using TrellEngine::STimer;

// One value a count-down reported and the frame it came in (frame 0: before the first frame).
struct Report {
    float value;
    std::int64_t frame;
    // Compares the floats exactly. That works because the cases use values such as 2.5 and 0.5,
    // which binary floats hold without rounding.
    bool operator==(const Report&) const = default;
};

// googletest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Report; without it a failure would not print readable values.
void PrintTo(const Report& r, std::ostream* os) {
    *os << "{" << r.value << " @" << r.frame << "}";
}

// A count-down reports its start value at once, then subtracts the step until the value is zero or
// below. With 2.5 and a step of 1 that gives 2.5, 1.5, 0.5 and -0.5: the last value is not clamped
// to zero. Steps after the first are timed from the start, not from the early one in frame 1,
// hence frames 60 and 120 and not 61 and 121.
struct CountDownCase {
    float endTime;
    std::optional<float> step;  // none: the one-second form
    std::vector<Report> expected;
};

class STimerCountDown : public ::testing::TestWithParam<CountDownCase> {};

TEST_P(STimerCountDown, ReportsEveryStepDownToZeroOrBelowThenRemovesItself) {
    const CountDownCase& c = GetParam();
    Stage::TestWorld world;
    Stage::SceneObject* o = Stage::SceneObject::Create("o");
    std::vector<Report> reports;
    auto record = [&](float v) { reports.push_back({v, Stage::Time::FrameCount()}); };
    // The two overloads are separate entry points, so a case without a step takes the shorter one,
    // and the check on JiangeTime below proves that its step is 1.
    STimer* timer = c.step ? StageExtend::StartTimer(o, c.endTime, *c.step, record)
                           : StageExtend::StartTimer(o, c.endTime, record);
    EXPECT_EQ(timer->EndTime, c.endTime);
    EXPECT_EQ(timer->JiangeTime, c.step.value_or(1.0f));

    // Five seconds are 300 frames, while the longest case ends at frame 120; the surplus would
    // expose a report after the end.
    world.StepSeconds(5);
    EXPECT_EQ(reports, c.expected);
    EXPECT_EQ(o->Get<STimer>(), nullptr);
}

// At 60 frames a second: the first step comes with frame 1, the next ones a step apart.
INSTANTIATE_TEST_SUITE_P(
    Sequences, STimerCountDown,
    ::testing::Values(CountDownCase{3, std::nullopt, {{3, 0}, {2, 1}, {1, 60}, {0, 120}}},
                      CountDownCase{2.5f, 1, {{2.5f, 0}, {1.5f, 1}, {0.5f, 60}, {-0.5f, 120}}},
                      CountDownCase{1, 0.5f, {{1, 0}, {0.5f, 1}, {0, 30}}}),
    [](const ::testing::TestParamInfo<CountDownCase>& param) {
        return "Case" + std::to_string(param.index);
    });

TEST(STimerTest, CountDownStartedInsideAFrameTakesItsFirstStepInThatFrame) {
    // Started by a call that runs before the frame's scheduled-calls step.
    Stage::TestWorld world;
    Stage::SceneObject* o = Stage::SceneObject::Create("o");
    std::vector<Report> reports;
    // A delay of 0 does not run the call inside Invoke itself: it waits for the first frame, so
    // the start value is reported in frame 1 and not in frame 0.
    StageExtend::Invoke(o, 0, [&] {
        StageExtend::StartTimer(o, 1, 1, [&](float v) { reports.push_back({v, Stage::Time::FrameCount()}); });
    });
    world.Step(3);
    EXPECT_EQ(reports, (std::vector<Report>{{1, 1}, {0, 2}}));
}

TEST(STimerTest, InvokeRunsOnceAfterItsDelayEvenWhileInactiveAndRemovesItself) {
    Stage::TestWorld world;
    Stage::SceneObject* o = Stage::SceneObject::Create("o");
    std::vector<std::int64_t> frames;
    StageExtend::Invoke(o, 1.0f, [&] { frames.push_back(Stage::Time::FrameCount()); });
    o->SetActive(false);
    // 59 frames are just short of the one-second delay; the 60th reaches it.
    world.Step(59);
    EXPECT_TRUE(frames.empty());
    EXPECT_NE(o->Get<STimer>(), nullptr);
    world.Step(1);
    EXPECT_EQ(frames, std::vector<std::int64_t>{60});
    EXPECT_EQ(o->Get<STimer>(), nullptr);
    world.StepSeconds(2);
    EXPECT_EQ(frames.size(), 1u);
}

TEST(STimerTest, DestroyingTheObjectDropsThePendingCall) {
    Stage::TestWorld world;
    Stage::SceneObject* later = Stage::SceneObject::Create("later");
    Stage::SceneObject* sameFrame = Stage::SceneObject::Create("sameFrame");
    int ran = 0;
    StageExtend::Invoke(later, 1.0f, [&] { ++ran; });
    // Half of the delay has passed, so the call is still pending when its object is destroyed.
    world.Step(30);
    Stage::Destroy(later);
    // Due in the very frame its object was destroyed: marked objects fire no more.
    StageExtend::Invoke(sameFrame, 0, [&] { ++ran; });
    Stage::Destroy(sameFrame);
    // Runs well past the moment, one second after its start, at which the first call would have
    // fired.
    world.StepSeconds(2);
    EXPECT_EQ(ran, 0);
}

class Listener : public Stage::Component {
public:
    void Hit() { ++*hits; }
    void Count(float) { ++*hits; }
    int* hits = nullptr;  // outlives the listener
};

TEST(STimerTest, ATimerWhoseCallbacksReceiverIsDestroyedCallsNothingAndRemovesItself) {
    Stage::TestWorld world;
    Stage::SceneObject* host = Stage::SceneObject::Create("host");
    auto* listener = Stage::SceneObject::Create("listener")->AddComponent<Listener>();
    int hits = 0;
    // Must be set before the timers start, because StartTimer reports its first value at once and
    // Count() writes through this pointer.
    listener->hits = &hits;
    // The three timers tie their call to the listener in two ways: a delegate bound to the
    // component, and WhileLive around a lambda. The host stays alive throughout, so only the
    // receiver's death can silence them.
    StageExtend::InvokeRepeating(host, 0.5f, 0.5f, Stage::Delegate<>(listener, &Listener::Hit));
    StageExtend::StartTimer(host, 10, Stage::Delegate<float>(listener, &Listener::Count));
    StageExtend::Invoke(host, 5, Stage::WhileLive(listener, [](Listener& l) { l.Hit(); }));
    world.StepSeconds(1.1);
    const int before = hits;
    // By frame 66 the repeats have run at 0.5 s and 1 s, and the count-down has reported 10, 9 and
    // 8, five hits in all.
    EXPECT_GE(before, 4);  // two repeats; the count-down's start and its steps so far
    Stage::Destroy(&listener->Owner());
    world.StepSeconds(3);
    EXPECT_EQ(hits, before);
    // At about 4.1 s the repeating timer and the count-down have each come due, found no receiver
    // and removed themselves. The one-shot has not come due yet, so it has had no occasion to
    // notice.
    EXPECT_EQ(host->GetAll<STimer>().size(), 1u);  // the one-shot ends at its moment, at 5 s
    world.StepSeconds(1);
    EXPECT_EQ(hits, before);
    EXPECT_TRUE(host->GetAll<STimer>().empty());
}

TEST(STimerTest, TwoInvokesOnOneObjectAreTwoTimersEachRunningItsOwnCallOnce) {
    Stage::TestWorld world;
    Stage::SceneObject* o = Stage::SceneObject::Create("o");
    std::vector<std::string> calls;
    STimer* first = StageExtend::Invoke(o, 0.5f, [&] { calls.push_back("a"); });
    STimer* second = StageExtend::Invoke(o, 1.0f, [&] { calls.push_back("b"); });
    EXPECT_NE(first, second);
    EXPECT_EQ(o->GetAll<STimer>().size(), 2u);
    // Reaches the first delay but only half of the second, so one timer has gone and the other
    // must be untouched.
    world.StepSeconds(0.5);
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
    EXPECT_EQ(o->GetAll<STimer>().size(), 1u);
    world.StepSeconds(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(o->GetAll<STimer>().empty());
}

TEST(STimerTest, InvokeRepeatingRunsUntilClearedThenTheTimerGoes) {
    Stage::TestWorld world;
    Stage::SceneObject* o = Stage::SceneObject::Create("o");
    std::vector<std::int64_t> frames;
    STimer* timer =
        StageExtend::InvokeRepeating(o, 0.5f, 0.25f, [&] { frames.push_back(Stage::Time::FrameCount()); });
    EXPECT_EQ(timer->JiangeTime, 0.25f);
    world.StepSeconds(1.1);
    // The delay of 0.5 s gives frame 30, then each 0.25 s adds 15 frames: 45 and 60. The next
    // would be frame 75, beyond the 66 stepped here.
    EXPECT_EQ(frames, (std::vector<std::int64_t>{30, 45, 60}));
    // Taken before Clear(), since the raw pointer may not be used once the timer has been removed.
    const Stage::Ref<STimer> handle = timer;
    timer->Clear();
    EXPECT_TRUE(handle.IsLive());  // removed at the end of the frame
    world.Step(1);
    EXPECT_FALSE(handle.IsLive());
    // Long enough for eight more runs, had the timer survived.
    world.StepSeconds(2);
    EXPECT_EQ(frames.size(), 3u);
}

TEST(STimerTest, CallbacksMayDestroyTheirOwnObjectOrStartMoreTimers) {
    Stage::TestWorld world;
    Stage::SceneObject* o = Stage::SceneObject::Create("o");
    const Stage::Ref<Stage::SceneObject> handle = o;
    std::vector<float> reports;
    StageExtend::Invoke(o, 0.1f, [&] {
        // StartTimer reports 1 before it returns, so the object is destroyed while both its
        // one-shot's callback and StartTimer are still running on it.
        StageExtend::StartTimer(o, 1, [&](float v) {
            reports.push_back(v);
            Stage::Destroy(o);
        });
    });
    world.StepSeconds(2);
    EXPECT_EQ(reports, (std::vector<float>{1}));  // the object went with the first report
    EXPECT_FALSE(handle.IsLive());
}

TEST(STimerTest, FormatSplitsMillisecondsIntoHoursMinutesAndSeconds) {
    EXPECT_EQ(STimer::Format(0, "hh:mm:ss"), "0时 0分 0秒");
    // 3723500 ms are 3600000 + 120000 + 3500: one hour, two minutes and 3.5 seconds. The
    // milliseconds stay as a fraction of the seconds.
    EXPECT_EQ(STimer::Format(3723500, "hh:mm:ss"), "1时 2分 3.5秒");
    // Hours are not carried over into days, so 90 stays 90.
    EXPECT_EQ(STimer::Format(90 * 3600 * 1000LL + 59999, "hh:mm:ss"), "90时 0分 59.999秒");
    // A pattern other than the one above yields an empty text, not a partial one.
    EXPECT_EQ(STimer::Format(3723500, "mm:ss"), "");
    EXPECT_EQ(STimer::Format(3723500, ""), "");
}

TEST(STimerTest, GetElapsedTimeRunsTheCallbackAndMeasuresIt) {
    bool ran = false;
    const std::int64_t ms = STimer::GetElapsedTime([&] {
        ran = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    });
    EXPECT_TRUE(ran);
    // Only a lower bound is checked: sleep_for waits at least the given time but may wait longer
    // on a busy machine.
    EXPECT_GE(ms, 20);
    // A null callback is accepted and still yields a time.
    EXPECT_GE(STimer::GetElapsedTime(nullptr), 0);
}

}  // namespace
