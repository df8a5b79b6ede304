/*
 * Ties a component to its scene object and to the running engine. Enabling is delivered through
 * CallIns, while routines and timed calls are handed to the engine's scheduler under this
 * component's name, so they can be stopped together or forgotten when it dies.
 */
#include "engine/core/Component.h"

#include "engine/core/CallIns.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScheduledCall.h"
#include "engine/core/internal/Scheduler.h"

namespace Stage {

// A component can outlive the engine, so the engine is checked before it is reached. The count
// tells RunFrame that its component list holds dead references to prune.
Component::~Component() {
    if (!Engine::Exists()) return;
    Engine& engine = Engine::Current();
    engine.GetScheduler().Forget(*this);
    ++engine._componentsGone;
}

Transform& Component::GetTransform() const {
    return _owner->GetTransform();
}

// Under an inactive object just the flag changes; no call-in is delivered here.
void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (!_owner->ActiveInHierarchy()) return;
    if (enabled)
        CallIns::Enable(*this);
    else
        CallIns::Disable(*this);
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _owner->ActiveInHierarchy();
}

std::string Component::ToString() const {
    return _owner->Name() + " (" + KindName() + ")";
}

void Component::StartRoutine(Routine routine) {
    if (!_owner->ActiveInHierarchy()) {
        Console::Warning("A routine cannot start on " + ToString() + ": its object is inactive");
        return;
    }
    Engine::Current().GetScheduler().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    Engine::Current().GetScheduler().StopRoutines(*this);
}

ScheduledCall Component::Schedule(double delay, Delegate<> call) {
    Engine& engine = Engine::Current();
    return {engine.SchedulerLink(),
            engine.GetScheduler().Schedule(*this, engine.GameTime() + delay, -1, std::move(call))};
}

// A negative interval becomes 0, because Schedule passes -1 for a call that does not repeat.
ScheduledCall Component::ScheduleRepeating(double delay, double interval, Delegate<> call) {
    Engine& engine = Engine::Current();
    return {engine.SchedulerLink(),
            engine.GetScheduler().Schedule(*this, engine.GameTime() + delay, interval < 0 ? 0 : interval,
                                           std::move(call))};
}

void Component::CancelScheduled() {
    Engine::Current().GetScheduler().CancelAll(*this);
}

}  // namespace Stage
