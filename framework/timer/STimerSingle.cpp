/*
 * Puts each timer on a new child of the manager's own object; `o` lends only its name, so its
 * destruction leaves the timer running.
 */
#include "framework/timer/STimerSingle.h"

#include "engine/core/Errors.h"

namespace TrellEngine {

STimer* STimerSingle::CreateTimer(const Stage::SceneObject* o) {
    if (!o) throw Stage::NullReferenceError("STimerSingle.CreateTimer: the object is null");
    Stage::SceneObject* host = Stage::SceneObject::Create(o->Name(), &Owner());
    return host->AddComponent<STimer>();
}

}  // namespace TrellEngine
