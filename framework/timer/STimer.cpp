/*
 * Runs stored callbacks from the engine's scheduled calls and ends the timer through Clear. Each
 * starter stores its callback before scheduling, because the step lambdas capture only this and
 * read the members when they fire. The steps first check IsLeaving, so a timer already marked for
 * removal does nothing more. GetElapsedTime and Format are static helpers that touch no timer
 * state.
 */
#include "framework/timer/STimer.h"

#include <chrono>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/ScheduledCall.h"

namespace TrellEngine {

void STimer::Invoke(float endTime, Stage::Delegate<> callBack) {
    CallBackAction = std::move(callBack);
    Schedule(endTime, [this] { OneShotStep(); });
}

void STimer::InvokeRepeating(float delayTime, float jiangeTime, Stage::Delegate<> callBack) {
    JiangeTime = jiangeTime;
    CallBackAction = std::move(callBack);
    ScheduleRepeating(delayTime, jiangeTime, [this] { RepeatingStep(); });
}

void STimer::StartTimer(float endTime, Stage::Delegate<float> callback) {
    StartTimer(endTime, 1.0f, std::move(callback));
}

void STimer::StartTimer(float endTime, float jiangeTime, Stage::Delegate<float> callback) {
    EndTime = CurTime = endTime;
    JiangeTime = jiangeTime;
    FinishAction = std::move(callback);
    FinishAction.CallIfLive(endTime);
    ScheduleRepeating(0, jiangeTime, [this] { CountStep(); });
}

void STimer::Clear() {
    CancelScheduled();
    Stage::Destroy(this);
}

void STimer::OneShotStep() {
    if (IsLeaving()) return;
    CallBackAction.CallIfLive();
    Clear();
}

void STimer::RepeatingStep() {
    if (IsLeaving()) return;
    // Without this check the repeat would go on firing with nobody left to call, since a repeated
    // call has no end of its own.
    if (CallBackAction.ReceiverGone()) return Clear();
    CallBackAction.CallIfLive();
}

void STimer::CountStep() {
    if (IsLeaving()) return;
    if (FinishAction.ReceiverGone()) return Clear();
    // The test for the end comes after the report, so the last value may be negative: 2.5 with
    // step 1 reports 2.5, 1.5, 0.5 and -0.5, then clears.
    CurTime -= JiangeTime;
    FinishAction.CallIfLive(CurTime);
    if (CurTime <= 0) Clear();
}

std::int64_t STimer::GetElapsedTime(const std::function<void()>& callback) {
    const auto start = std::chrono::steady_clock::now();
    if (callback) callback();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
}

std::string STimer::Format(std::int64_t time, const std::string& format) {
    if (format != "hh:mm:ss") return {};
    constexpr std::int64_t msPerMinute = 60 * 1000;
    constexpr std::int64_t msPerHour = 60 * msPerMinute;
    const std::int64_t hours = time / msPerHour;
    const std::int64_t minutes = time % msPerHour / msPerMinute;
    // Divided as a double to keep the fraction: 3723500 ms gives 1 hour, 2 minutes and 3.5
    // seconds.
    const double seconds = static_cast<double>(time % msPerMinute) / 1000.0;
    return fmt::format("{0}时 {1}分 {2}秒", hours, minutes, seconds);
}

}  // namespace TrellEngine
