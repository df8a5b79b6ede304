/*
 * Connects the tween runner to the engine's frame loop. Start and NewSequence fill in a record,
 * hand it to the runner and return a handle made of a weak link and the new id. The registered
 * system then advances the runner by each frame's delta, and the other calls are forwarded to it.
 */
#include "engine/tween/TweenManager.h"

#include "engine/tween/internal/TweenRunner.h"

namespace Stage {

TweenManager::TweenManager(Engine& engine) : _engine(engine), _runner(std::make_shared<TweenRunner>()) {
    _system = _engine.AddSystem(FramePhase::Animate, [this] { Update(_engine.DeltaTime()); });
}

TweenManager::~TweenManager() {
    // The system's callback captures this, so it must be gone before the members are destroyed.
    _engine.RemoveSystem(_system);
}

TweenHandle TweenManager::Start(Object* target, std::unique_ptr<TweenTrack> track, float duration) {
    auto record = std::make_unique<TweenRecord>();
    record->target = target;
    record->hasTarget = target != nullptr;
    record->track = std::move(track);
    // Negative and NaN durations become 0.
    record->duration = duration > 0 ? duration : 0;
    record->ease = _runner->DefaultEase();
    return {_runner, _runner->Add(std::move(record)).id};
}

SequenceHandle TweenManager::NewSequence() {
    // A sequence starts without track, target or duration; its content comes from the steps
    // attached later.
    auto record = std::make_unique<TweenRecord>();
    record->isSequence = true;
    return {_runner, _runner->Add(std::move(record)).id};
}

int TweenManager::KillTweensOf(const Object& target, bool complete) {
    return _runner->KillTweensOf(&target, complete);
}

int TweenManager::KillAll(bool complete) {
    return _runner->KillAll(complete);
}

bool TweenManager::IsTweening(const Object& target) const {
    return _runner->IsTweening(&target);
}

std::size_t TweenManager::ActiveCount() const {
    return _runner->ActiveCount();
}

Ease TweenManager::DefaultEase() const {
    return _runner->DefaultEase();
}

void TweenManager::SetDefaultEase(Ease ease) {
    _runner->SetDefaultEase(ease);
}

void TweenManager::Update(double delta) {
    _runner->Update(delta);
}

}  // namespace Stage
