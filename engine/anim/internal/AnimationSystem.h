#pragma once
// AnimationSystem: the engine module that advances every animator once per frame, in the
// frame's animation phase, after the tweens, with the scaled frame time. Animators join it at
// their set-up and leave it when they are destroyed; it is made on first use and lives as long as
// the engine.

#include <cstddef>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace Stage {

class Animator;

class AnimationSystem : public EngineModule {
public:
    explicit AnimationSystem(Engine& engine);
    ~AnimationSystem() override;

    /// Called by animators; adding one twice changes nothing.
    void Add(Animator& animator);
    void Remove(const Animator& animator);
    /// Animators the system advances: enabled ones on active objects that are not holding a pose
    /// (one that stopped being either leaves at the next step).
    std::size_t Count() const;

    /// Advances every active and enabled animator by `delta` seconds of game time.
    void Step(float delta);

private:
    Engine& _engine;
    Engine::SystemId _system = 0;
    std::vector<Ref<Animator>> _animators;  // set-up order
};

}  // namespace Stage
