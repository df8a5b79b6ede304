/*
 * Resolves a handle, which is a weak link to the runner plus an id, to its live tween record
 * afresh on every call. Settings are written straight into that record, and on an ended tween they
 * do nothing, so a chain can go on regardless. Sequence calls pass the ids of their steps to the
 * runner, which does the attaching; on an ended sequence they log an error instead of staying
 * silent.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/Console.h"
#include "engine/tween/internal/TweenRunner.h"

namespace Stage {

TweenRunner* TweenHandle::Runner() const {
    // The runner lives as long as its engine; a handle outliving it reads as ended.
    return _runner.lock().get();
}

// Id 0 stands for no tween. A record marked killed counts as ended even while the runner can still
// find it, so callers never change a tween that is on its way out.
TweenRecord* TweenHandle::Record() const {
    TweenRunner* runner = Runner();
    if (!runner || _id == 0) return nullptr;
    TweenRecord* record = runner->Find(_id);
    return record && !record->killed ? record : nullptr;
}

bool TweenHandle::IsActive() const {
    return Record() != nullptr;
}

void TweenHandle::Kill(bool complete) {
    if (TweenRecord* record = Record()) Runner()->Kill(*record, complete);
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (TweenRecord* record = Record()) {
        if (record->isSequence)
            Console::Warning("Tween: a sequence runs at linear time; ease its steps instead");
        else
            record->ease = ease;
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (TweenRecord* record = Record()) {
        // A step can be waiting for its turn while its sequence already runs, so its own started
        // flag is not enough; the root is checked as well.
        if (record->started || record->Root()->ran)
            Console::Warning("Tween: the delay of a started tween cannot change");
        else
            record->delay = seconds > 0 ? seconds : 0;
    }
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopMode mode) {
    if (TweenRecord* record = Record()) {
        // Only steps are locked once their root has run; a tween without a parent may change its
        // loops midway.
        if (record->parent && record->Root()->ran) {
            Console::Warning("Tween: the loops of a running sequence's step cannot change");
        } else {
            // Any negative count is stored as -1 and zero as a single run: -5 becomes -1, 0
            // becomes 1, 3 stays 3.
            record->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
            record->loopMode = mode;
        }
    }
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    if (TweenRecord* record = Record()) {
        if (record->started)
            Console::Warning("Tween: a started tween cannot become relative");
        else
            record->relative = relative;
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(Delegate<> callback) {
    if (TweenRecord* record = Record()) record->onComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(Delegate<> callback) {
    if (TweenRecord* record = Record()) record->onUpdate = std::move(callback);
    return *this;
}

float TweenHandle::Duration() const {
    const TweenRecord* record = Record();
    // Zero is also the answer for an ended tween; IsActive() tells the cases apart.
    return record ? static_cast<float>(record->LoopLength()) : 0.0f;
}

float TweenHandle::Elapsed() const {
    const TweenRecord* record = Record();
    return record ? static_cast<float>(record->elapsed) : 0.0f;
}

TweenRecord* SequenceHandle::Live() const {
    TweenRecord* record = Record();
    if (!record) Console::Error("Tween sequence: the sequence has ended");
    return record;
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    if (TweenRecord* record = Live())
        Runner()->Attach(*record, tween.Id(), TweenRunner::Placement::Append, 0);
    return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    if (TweenRecord* record = Live()) Runner()->Attach(*record, tween.Id(), TweenRunner::Placement::Join, 0);
    return *this;
}

SequenceHandle& SequenceHandle::Insert(float seconds, const TweenHandle& tween) {
    if (TweenRecord* record = Live())
        Runner()->Attach(*record, tween.Id(), TweenRunner::Placement::Insert, seconds);
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (TweenRecord* record = Live()) Runner()->AttachInterval(*record, seconds);
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(Delegate<> callback) {
    // The -1 takes the place of a time and means the end of the sequence.
    if (TweenRecord* record = Live()) Runner()->AttachCall(*record, -1, std::move(callback));
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float seconds, Delegate<> callback) {
    if (TweenRecord* record = Live())
        Runner()->AttachCall(*record, seconds > 0 ? seconds : 0, std::move(callback));
    return *this;
}

}  // namespace Stage
