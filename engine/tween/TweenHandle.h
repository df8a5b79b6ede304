#pragma once
// TweenHandle: what callers keep of a tween they started. It names the tween by id through a
// weak link to its runner, so it never dangles: once the tween ended (finished, killed, target
// destroyed) or the engine went away, queries answer "not active" and changes do nothing.
// Setters return the handle so they chain: Tween::LocalMoveY(tr, 2, 0.4f).SetEase(Ease::OutCirc).

#include <cstdint>
#include <memory>

#include "engine/core/Delegate.h"
#include "engine/tween/Ease.h"

namespace Stage {

class TweenRunner;
struct TweenRecord;

/// How a looping tween starts its next loop: from the start again, or played backwards.
enum class LoopMode { Restart, Yoyo };

class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(std::weak_ptr<TweenRunner> runner, std::uint64_t id) : _runner(std::move(runner)), _id(id) {}

    /// True while the tween exists and has not ended (also while it waits for its delay).
    bool IsActive() const;
    /// Ends the tween. With `complete` it first jumps to its end values and runs its completion
    /// (and, for a sequence, the step callbacks not yet run). Safe from the tween's own callbacks.
    void Kill(bool complete = false);

    /// The curve of its progress; may change while it runs. Sequences run at linear time (ease
    /// their steps instead): asking a sequence is refused with a warning.
    TweenHandle& SetEase(Ease ease);
    /// Seconds before it starts (and reads its start value). Only before it started.
    TweenHandle& SetDelay(float seconds);
    /// Plays `count` times (-1: forever), restarting or going back and forth. Before it runs
    /// inside a sequence; any time otherwise.
    TweenHandle& SetLoops(int count, LoopMode mode = LoopMode::Restart);
    /// Treats the end value as an offset from the start value. Only before it started.
    TweenHandle& SetRelative(bool relative = true);
    /// Runs once, after the final value was applied; not when killed, when the target is gone or
    /// when the callback's receiver is gone. It may start and kill tweens.
    TweenHandle& OnComplete(Delegate<> callback);
    /// Runs after each update's values were applied (tweens of their own; a step inside a
    /// sequence reports through the sequence's).
    TweenHandle& OnUpdate(Delegate<> callback);

    /// Seconds of one loop (0 for an ended tween).
    float Duration() const;
    /// Seconds since it was started, delay included.
    float Elapsed() const;
    std::uint64_t Id() const { return _id; }

    friend bool operator==(const TweenHandle& a, const TweenHandle& b) { return a._id == b._id; }

protected:
    TweenRecord* Record() const;
    TweenRunner* Runner() const;

    std::weak_ptr<TweenRunner> _runner;
    std::uint64_t _id = 0;
};

/// A timeline of tweens and calls, itself a tween (delay, loops, completion, kill). Steps are
/// added before it runs, that is, in the frame it was made; an added tween stops running on its
/// own and plays inside the sequence. A sequence ends with the target of any of its steps.
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;
    using TweenHandle::TweenHandle;

    /// Places `tween` at the current end.
    SequenceHandle& Append(const TweenHandle& tween);
    /// Places `tween` to start with the step appended or inserted last.
    SequenceHandle& Join(const TweenHandle& tween);
    /// Places `tween` at `seconds` from the sequence's start.
    SequenceHandle& Insert(float seconds, const TweenHandle& tween);
    /// Lengthens the sequence by a pause.
    SequenceHandle& AppendInterval(float seconds);
    /// Calls `callback` when the timeline reaches the current end (forward loops only).
    SequenceHandle& AppendCallback(Delegate<> callback);
    SequenceHandle& InsertCallback(float seconds, Delegate<> callback);

private:
    TweenRecord* Live() const;  // logs when the sequence has ended
};

}  // namespace Stage
