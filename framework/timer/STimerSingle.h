#pragma once
// STimerSingle: a manager that hosts timers on objects of their own under its persistent object,
// for timers that must not die with the object that asked for them.

#include "engine/core/SceneObject.h"
#include "framework/singleton/StageSingleton.h"
#include "framework/timer/STimer.h"

namespace TrellEngine {

class STimerSingle : public StageSingleton<STimerSingle> {
public:
    /// A fresh timer on a new object named like `o`, placed under the manager's object.
    /// A null `o` raises NullReferenceError.
    STimer* CreateTimer(const Stage::SceneObject* o);
};

}  // namespace TrellEngine
