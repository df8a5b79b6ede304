#pragma once
// Internal: delivers a component's call-ins. An exception escaping a call-in is logged as an
// error with the component's name, and the frame goes on.

#include <exception>
#include <string>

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

    using ColliderMethod = void (Component::*)(Collider2D&);
    static void Invoke(Component& component, ColliderMethod method, Collider2D& other, const char* what);
    static void TriggerEnter2D(Component& c, Collider2D& other) {
        Invoke(c, &Component::OnTriggerEnter2D, other, "trigger entry");
    }
    static void TriggerStay2D(Component& c, Collider2D& other) {
        Invoke(c, &Component::OnTriggerStay2D, other, "trigger stay");
    }
    static void TriggerExit2D(Component& c, Collider2D& other) {
        Invoke(c, &Component::OnTriggerExit2D, other, "trigger exit");
    }

    /// Runs `call` on behalf of `component`; whatever it raises is logged, naming both.
    template <class Call>
    static void Guard(Component& component, const char* what, Call&& call) {
        try {
            call();
        } catch (const std::exception& e) {
            LogError(std::string("Error in ") + what + " of " + component.ToString() + ": " + e.what());
        } catch (...) {
            LogError(std::string("Unknown error in ") + what + " of " + component.ToString());
        }
    }

private:
    static void LogError(const std::string& line);
};

}  // namespace Stage
