#pragma once
// TweenRecord: one tween as the tween runner keeps it: a property track, a call, or a sequence of
// nested records placed on a timeline; with delay, ease, loops and callbacks. Rendering is a pure
// function of the record's local time (so loops and rewinds need no bookkeeping); the callbacks
// due between two times are collected separately and run by the runner. Internal to the tween
// module: game code holds TweenHandle.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenTrack.h"

namespace Stage {

/// Times closer than this (seconds) count as equal, so a tween of 0.4 s finishes on the 24th
/// frame at 1/60 s although the summed deltas fall a rounding short of 0.4.
inline constexpr double kTweenTimeEpsilon = 1e-6;

struct TweenRecord;

/// A callback due at a time on the root's timeline.
struct TweenEvent {
    double time;
    TweenRecord* record;
    bool isCall;  // the record's call step; otherwise its completion
};

struct TweenRecord {
    struct Slot {
        double at;
        std::unique_ptr<TweenRecord> record;
    };

    std::uint64_t id = 0;
    Ref<Object> target;
    bool hasTarget = false;
    std::unique_ptr<TweenTrack> track;  // a property tween
    Delegate<> call;                    // a call step of a sequence
    bool isSequence = false;
    std::vector<Slot> children;  // sequence steps in the order they were added
    double placedLength = 0;     // sequence: end of what was placed so far
    double lastAt = 0;           // sequence: start of the last appended step (for joins)

    float duration = 0;
    float delay = 0;
    Ease ease = Ease::Linear;
    int loops = 1;  // -1: forever
    LoopMode loopMode = LoopMode::Restart;
    bool relative = false;
    Delegate<> onComplete;
    Delegate<> onUpdate;
    TweenRecord* parent = nullptr;

    // Run state.
    double elapsed = 0;
    double firedUpTo = -1;  // callbacks up to this local time have run
    bool ran = false;       // reached its first update after the delay
    bool started = false;   // start values read
    bool killed = false;    // ended: killed, finished or its target went away
    bool busy = false;      // its callbacks are running
    bool completeRequested = false;

    TweenRecord* Root();
    /// Length of one loop (a sequence's from its steps, fixed once it started).
    double LoopLength() const;
    /// Delay plus all loops; infinite for a root looping forever.
    double Footprint() const;
    /// Where a kill-with-completion jumps to: the end, or for endless loops the current loop's end.
    double CompletionTime() const;
    /// Whether every target in this tree is live and not marked for destruction.
    bool TargetsLive() const;
    bool Involves(const Object* object) const;

    /// Writes the values at local time `t` (delay included), reading start values first if due.
    void Render(double t);
    /// Appends the callbacks due in (lo, hi] of local time, shifted by `base`, in time order
    /// within this tree.
    void CollectEvents(double lo, double hi, double base, std::vector<TweenEvent>& out);

private:
    void Start();
    void RenderBody(double u);
    void RenderChildren(double position);
    double _fixedLength = -1;  // sequence length, fixed at start
};

}  // namespace Stage
