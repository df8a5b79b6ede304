/*
 * Holds the root tweens and takes each through one step: advance its time, render the values, run
 * the callbacks that came due, then the completion. Ending a tween only sets its killed flag;
 * Compact later frees the record and its ids, outside an update. Building a sequence moves a root
 * record into the parent's children, so its address and its id lookup stay valid.
 */
#include "engine/tween/internal/TweenRunner.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Console.h"

namespace Stage {

TweenRecord& TweenRunner::Add(std::unique_ptr<TweenRecord> record) {
    TweenRecord& ref = *record;
    ref.id = _nextId++;
    Register(ref);
    _roots.push_back(std::move(record));
    return ref;
}

// A killed record is still found until Compact forgets it, so callers must check the flag as
// Attach does.
TweenRecord* TweenRunner::Find(std::uint64_t id) const {
    const auto it = _byId.find(id);
    return it == _byId.end() ? nullptr : it->second;
}

void TweenRunner::Update(double delta) {
    if (_updating) {
        Console::Error("Tween update asked for from inside a tween callback: ignored");
        return;
    }
    Compact();
    _updating = true;
    // Tweens started during this step (by callbacks) wait for the next one.
    const std::size_t count = _roots.size();
    // By index, because a callback may start a tween and make the vector reallocate. An entry can
    // also turn null midway when a callback attaches that root to a sequence.
    for (std::size_t i = 0; i < count; ++i) {
        TweenRecord* record = _roots[i].get();
        if (record && !Step(*record, delta)) record->killed = true;
    }
    _updating = false;
    Compact();
}

bool TweenRunner::Step(TweenRecord& r, double delta) {
    if (r.killed || !r.TargetsLive()) return false;  // a destroyed target ends it silently
    r.elapsed += delta;
    double end = r.Footprint();
    if (r.completeRequested) {
        end = r.CompletionTime();
        // For an endless tween this is the end of the current loop: with no delay, 2 s loops and 5
        // s elapsed, it jumps to 6.
        r.elapsed = std::max(r.elapsed, end);
    }
    if (r.elapsed + kTweenTimeEpsilon < r.delay) return true;
    r.ran = true;
    const bool finished = r.elapsed >= end - kTweenTimeEpsilon;
    // Snapping to the end gives the exact final value whether the summed deltas fell just short of
    // it or ran past it.
    const double t = finished ? end : r.elapsed;
    r.Render(t);

    std::vector<TweenEvent> events;
    r.CollectEvents(r.firedUpTo, t + kTweenTimeEpsilon, 0, events);
    // The next step collects from exactly this bound, exclusive, so no callback is run twice or
    // missed. The initial -1 lets a call at time 0 come due.
    r.firedUpTo = t + kTweenTimeEpsilon;
    std::stable_sort(events.begin(), events.end(),
                     [](const TweenEvent& a, const TweenEvent& b) { return a.time < b.time; });
    r.busy = true;
    if (r.onUpdate) Run(r.onUpdate);
    Fire(r, events);
    r.busy = false;
    if (r.killed || !r.TargetsLive()) return false;
    if (finished) {
        r.killed = true;  // ended before its completion runs: a kill from there finds nothing
        // Compact keeps busy records, so this one outlives its own completion even when Kill
        // stepped it outside an update.
        r.busy = true;
        Run(r.onComplete);
        r.busy = false;
        return false;
    }
    if (r.completeRequested) return Step(r, 0);  // asked for from one of its own callbacks
    return true;
}

void TweenRunner::Fire(TweenRecord& root, std::vector<TweenEvent>& events) {
    for (const TweenEvent& e : events) {
        // Checked before each event, since the previous callback may have killed the tween or
        // destroyed a target.
        if (root.killed || !root.TargetsLive()) return;
        if (e.record->killed) continue;
        Run(e.isCall ? e.record->call : e.record->onComplete);
    }
}

void TweenRunner::Run(const Delegate<>& callback) {
    if (!callback) return;
    // A copy: the callback may replace itself on its own tween through a handle. A receiver
    // destroyed since it was given is not reached.
    const Delegate<> call = callback;
    // An exception must not escape, or the busy and updating flags would stay set.
    try {
        call.CallIfLive();
    } catch (const std::exception& e) {
        Console::Error(std::string("Tween callback failed: ") + e.what());
    } catch (...) {
        Console::Error("Tween callback failed");
    }
}

void TweenRunner::Kill(TweenRecord& record, bool complete) {
    if (record.killed) return;
    if (record.parent) {
        if (complete && record.Root()->TargetsLive()) {
            record.Render(record.Footprint());
            record.killed = true;
            Run(record.onComplete);
        }
        // The step stays in its parent's children, where rendering and event collection skip it.
        record.killed = true;
        return;
    }
    if (!complete) {
        record.killed = true;
        return;
    }
    record.completeRequested = true;
    // From inside its own callbacks the running step finishes the job.
    if (!record.busy && !Step(record, 0)) record.killed = true;
}

int TweenRunner::KillTweensOf(const Object* target, bool complete) {
    if (!target) return 0;
    int killed = 0;
    // Fixed up front, so tweens started by the completions run here are spared.
    const std::size_t count = _roots.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenRecord* record = _roots[i].get();
        if (!record || record->killed || !record->Involves(target)) continue;
        Kill(*record, complete);
        ++killed;
    }
    return killed;
}

int TweenRunner::KillAll(bool complete) {
    int killed = 0;
    const std::size_t count = _roots.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenRecord* record = _roots[i].get();
        if (!record || record->killed) continue;
        Kill(*record, complete);
        ++killed;
    }
    return killed;
}

bool TweenRunner::IsTweening(const Object* target) const {
    if (!target) return false;
    return std::any_of(_roots.begin(), _roots.end(),
                       [target](const auto& r) { return r && !r->killed && r->Involves(target); });
}

std::size_t TweenRunner::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(_roots.begin(), _roots.end(), [](const auto& r) { return r && !r->killed; }));
}

bool TweenRunner::CanChange(const TweenRecord& sequence) const {
    if (!sequence.isSequence || sequence.killed) {
        Console::Error("Tween sequence: the sequence has ended");
        return false;
    }
    const TweenRecord* root = &sequence;
    while (root->parent) root = root->parent;
    // Only roots are stepped and get this flag, so a nested sequence has to ask its root.
    if (root->ran) {
        Console::Error("Tween sequence: steps can only be added before the sequence runs");
        return false;
    }
    return true;
}

bool TweenRunner::Attach(TweenRecord& sequence, std::uint64_t childId, Placement placement, double at) {
    if (!CanChange(sequence)) return false;
    TweenRecord* child = Find(childId);
    const char* refusal = nullptr;
    if (!child || child->killed)
        refusal = "the tween has ended";
    else if (child->parent)
        refusal = "the tween is already in a sequence";
    else if (child->ran)
        refusal = "the tween is already running";
    // With B inside A, attaching A to B is refused here because A is found as B's parent.
    for (const TweenRecord* r = &sequence; !refusal && r; r = r->parent)
        if (r == child) refusal = "a sequence cannot contain itself";
    auto slot =
        std::find_if(_roots.begin(), _roots.end(), [child](const auto& r) { return r.get() == child; });
    if (!refusal && slot == _roots.end()) refusal = "the tween is not known";
    if (refusal) {
        Console::Error(std::string("Tween sequence: ") + refusal);
        return false;
    }
    std::unique_ptr<TweenRecord> owned = std::move(*slot);  // the slot stays null until compaction
    // Set before Footprint is read below: with a parent an endless step counts as one loop,
    // without one its length would be infinite.
    child->parent = &sequence;
    if (child->loops < 0) Console::Warning("Tween sequence: a step that loops forever plays once there");
    const double place = placement == Placement::Append ? sequence.placedLength
                         : placement == Placement::Join ? sequence.lastAt
                                                        : std::max(0.0, at);
    // Appending 0.4 s and then 0.3 s leaves this at 0.4 and the length at 0.7; joining 0.5 s then
    // starts at 0.4 and makes the length 0.9.
    if (placement != Placement::Join) sequence.lastAt = place;
    sequence.placedLength = std::max(sequence.placedLength, place + child->Footprint());
    sequence.children.push_back({place, std::move(owned)});
    return true;
}

bool TweenRunner::AttachCall(TweenRecord& sequence, double at, Delegate<> call) {
    if (!CanChange(sequence)) return false;
    auto record = std::make_unique<TweenRecord>();
    record->id = _nextId++;
    record->call = std::move(call);
    record->parent = &sequence;
    Register(*record);
    const double place = at < 0 ? sequence.placedLength : at;
    // The start used by Join is left alone, so a tween joined after a call still starts with the
    // last tween placed.
    sequence.placedLength = std::max(sequence.placedLength, place);
    sequence.children.push_back({place, std::move(record)});
    return true;
}

bool TweenRunner::AttachInterval(TweenRecord& sequence, double seconds) {
    if (!CanChange(sequence)) return false;
    sequence.placedLength += std::max(0.0, seconds);
    return true;
}

void TweenRunner::Register(TweenRecord& record) {
    _byId[record.id] = &record;
}

void TweenRunner::Forget(const TweenRecord& record) {
    _byId.erase(record.id);
    for (const auto& slot : record.children) Forget(*slot.record);
}

void TweenRunner::Compact() {
    // Erasing during an update would shift the indexes it walks and free records still in use.
    if (_updating) return;
    std::erase_if(_roots, [this](const std::unique_ptr<TweenRecord>& r) {
        if (!r) return true;
        if (!r->killed || r->busy) return false;
        // Must come before the erase, as the id map holds plain pointers to the record and its
        // nested steps.
        Forget(*r);
        return true;
    });
}

}  // namespace Stage
