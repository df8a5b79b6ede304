#pragma once
// TweenRunner: the tweens of one engine in start order, stepped once per frame. Handles reach it
// through a weak pointer and ids, so a handle never dangles. Callbacks run here, one at a time,
// and may start or kill tweens (the running one included): kills only mark records, and records
// are removed after the step; tweens started during a step run from the next one.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/internal/TweenRecord.h"

namespace Stage {

class TweenRunner {
public:
    enum class Placement { Append, Join, Insert };

    /// Takes a new root record; gives it an id.
    TweenRecord& Add(std::unique_ptr<TweenRecord> record);
    /// The live record with this id (a root or a step inside a sequence), or null.
    TweenRecord* Find(std::uint64_t id) const;

    void Update(double delta);

    /// Ends one tween. With `complete` it first jumps to its end (values, step callbacks, then
    /// its completion). A step of a sequence is taken out of the sequence.
    void Kill(TweenRecord& record, bool complete);
    /// Ends every tween whose tree involves `target`; returns how many.
    int KillTweensOf(const Object* target, bool complete);
    int KillAll(bool complete);
    bool IsTweening(const Object* target) const;
    std::size_t ActiveCount() const;

    /// Moves the root tween `childId` into `sequence`. Refused (logged) when the sequence already
    /// ran, the tween already ran, is in a sequence, or contains the sequence.
    bool Attach(TweenRecord& sequence, std::uint64_t childId, Placement placement, double at);
    /// Adds a call step at `at` seconds of the sequence (negative: at its current end).
    bool AttachCall(TweenRecord& sequence, double at, Delegate<> call);
    /// Lengthens the sequence by `seconds` of nothing.
    bool AttachInterval(TweenRecord& sequence, double seconds);

    Ease DefaultEase() const { return _defaultEase; }
    void SetDefaultEase(Ease ease) { _defaultEase = ease; }

private:
    bool Step(TweenRecord& record, double delta);
    void Fire(TweenRecord& root, std::vector<TweenEvent>& events);
    void Run(const Delegate<>& callback);
    bool CanChange(const TweenRecord& sequence) const;
    void Register(TweenRecord& record);
    void Forget(const TweenRecord& record);
    void Compact();

    std::vector<std::unique_ptr<TweenRecord>> _roots;  // start order; null once moved or ended
    std::unordered_map<std::uint64_t, TweenRecord*> _byId;
    std::uint64_t _nextId = 1;
    bool _updating = false;
    Ease _defaultEase = Ease::InQuad;
};

}  // namespace Stage
