#pragma once
// Internal: delivers a component's call-ins. An exception escaping a call-in is logged as an
// error with the component's name, and the frame goes on.

#include "engine/core/Component.h"

namespace Stage {

class CallIns {
public:
    using Method = void (Component::*)();
    static void Invoke(Component& component, Method method, const char* what);

    static void SetUp(Component& c);
    static void Enable(Component& c);
    static void Disable(Component& c);
    static void TearDown(Component& c);
    static void FirstFrame(Component& c) { Invoke(c, &Component::OnFirstFrame, "first frame"); }
    static void Frame(Component& c) { Invoke(c, &Component::OnFrame, "frame"); }
    static void AfterFrame(Component& c) { Invoke(c, &Component::OnAfterFrame, "after frame"); }
    static void PhysicsStep(Component& c) { Invoke(c, &Component::OnPhysicsStep, "physics step"); }
    static void ApplicationQuit(Component& c) { Invoke(c, &Component::OnApplicationQuit, "quit"); }
};

}  // namespace Stage
