#pragma once
// TweenManager: the engine module that owns every tween of an engine and advances them once per
// frame in the Animate phase by the frame's game-time delta (scaled; fixed in tests). Tweens are
// keyed by their target object: they run whatever the target's active state, end silently with
// it, and can be killed by it. Tweens update in start order, so of two tweens on one property
// the later-started one is applied last. Get it with Engine::Module<TweenManager>() or use the
// shorthands in Tween.h.

#include <cstddef>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenTrack.h"

namespace Stage {

class TweenRunner;

class TweenManager : public EngineModule {
public:
    explicit TweenManager(Engine& engine);
    ~TweenManager() override;

    /// Starts a tween of `track` over `duration` seconds with the default ease. `target` is the
    /// object the track changes: its liveness is checked before every write, so the track may
    /// hold a plain pointer to it. A null target makes a tween of no object, ended only through
    /// its handle (its track must then look after its own lifetimes). Duration 0 jumps to the
    /// end on the next update.
    TweenHandle Start(Object* target, std::unique_ptr<TweenTrack> track, float duration);
    /// An empty sequence; add its steps in this frame, before it runs.
    SequenceHandle NewSequence();

    /// Ends every tween (or sequence) changing `target`; with `complete` each first jumps to its
    /// end and runs its completion. Returns how many ended.
    int KillTweensOf(const Object& target, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(const Object& target) const;
    /// Tweens running or waiting for their delay (sequences count once).
    std::size_t ActiveCount() const;

    /// The ease of tweens started without one (InQuad, a gravity-like fall, until changed).
    Ease DefaultEase() const;
    void SetDefaultEase(Ease ease);

    /// Advances every tween by `delta` seconds. The engine calls it once per frame; tools and
    /// benchmarks may call it directly, never from inside a tween callback.
    void Update(double delta);

private:
    Engine& _engine;
    Engine::SystemId _system = 0;
    std::shared_ptr<TweenRunner> _runner;
};

}  // namespace Stage
