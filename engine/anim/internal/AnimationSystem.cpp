#include "engine/anim/internal/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/tween/TweenManager.h"

namespace Stage {

AnimationSystem::AnimationSystem(Engine& engine) : _engine(engine) {
    // Systems of a phase run in the order they were added: making the tween module first puts
    // animators after tweens, so a clip has the last word on the properties it animates.
    _engine.Module<TweenManager>();
    _system =
        _engine.AddSystem(FramePhase::Animate, [this] { Step(static_cast<float>(_engine.DeltaTime())); });
}

AnimationSystem::~AnimationSystem() {
    _engine.RemoveSystem(_system);
}

void AnimationSystem::Add(Animator& animator) {
    const bool known = std::any_of(_animators.begin(), _animators.end(),
                                   [&animator](const Ref<Animator>& a) { return a.Get() == &animator; });
    if (!known) _animators.emplace_back(&animator);
}

void AnimationSystem::Remove(const Animator& animator) {
    std::erase_if(_animators, [&animator](const Ref<Animator>& a) { return !a || a.Get() == &animator; });
}

std::size_t AnimationSystem::Count() const {
    return static_cast<std::size_t>(std::count_if(_animators.begin(), _animators.end(),
                                                  [](const Ref<Animator>& a) { return a.IsLive(); }));
}

void AnimationSystem::Step(float delta) {
    // A pose may activate objects whose animators join now: they start with the next frame.
    const std::size_t count = _animators.size();
    for (std::size_t i = 0; i < count && i < _animators.size(); ++i) {
        const Ref<Animator> animator = _animators[i];
        if (animator) animator->Advance(delta);
    }
    // Animators of inactive objects, disabled ones and those holding a finished clip's pose leave
    // until they are enabled or play again.
    std::erase_if(_animators,
                  [](const Ref<Animator>& a) { return !a || a->Holding() || !a->IsActiveAndEnabled(); });
}

}  // namespace Stage
