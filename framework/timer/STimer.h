#pragma once
// STimer: a component that does one timed job on its object — one delayed call, a repeated call,
// or a count-down in fixed steps — on the engine's scheduled calls. A finished timer removes
// itself; destroying the timer or its object drops whatever is still pending, and so does the
// destruction of its callback's receiver (a member delegate's, or one bound with WhileLive).
// Pending calls go on while the object is inactive. Main thread only.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

namespace TrellEngine {

class STimer : public Stage::Component {
public:
    /// Starting value of a count-down.
    float EndTime = 0;
    /// Current value of a count-down.
    float CurTime = 0;
    /// Step of a count-down, or interval of a repeated call, in seconds.
    float JiangeTime = 0;
    /// Count-down callback; receives the current value.
    Stage::Delegate<float> FinishAction;
    /// Callback of a one-shot or repeated call.
    Stage::Delegate<> CallBackAction;

    /// After `endTime` seconds runs `callBack` (when set), then removes the timer.
    void Invoke(float endTime, Stage::Delegate<> callBack);
    /// After `delayTime` seconds and then every `jiangeTime` seconds runs `callBack` (when set),
    /// until the timer is cleared or destroyed, or the callback's receiver is.
    void InvokeRepeating(float delayTime, float jiangeTime, Stage::Delegate<> callBack);
    /// A count-down from `endTime` in steps of 1 second.
    void StartTimer(float endTime, Stage::Delegate<float> callback);
    /// Reports `endTime` at once, then counts down by `jiangeTime`: the first step at the next
    /// scheduled-calls step, the later ones `jiangeTime` seconds apart. The step that reaches 0 or
    /// below is reported too, then the timer removes itself.
    void StartTimer(float endTime, float jiangeTime, Stage::Delegate<float> callback);
    /// Cancels every pending call and removes the timer at the end of the frame.
    void Clear();

    /// Runs `callback` (when set) and returns the wall-clock milliseconds it took.
    static std::int64_t GetElapsedTime(const std::function<void()>& callback);
    /// "hh:mm:ss" gives "{h}时 {m}分 {s}秒" for a duration in milliseconds (seconds with their
    /// fraction); any other format gives "".
    static std::string Format(std::int64_t time, const std::string& format);

private:
    void OneShotStep();
    void RepeatingStep();
    void CountStep();
    /// A timer already marked for removal (itself or with its object) fires no more.
    bool IsLeaving() const { return IsMarkedForDestruction(); }
};

}  // namespace TrellEngine
