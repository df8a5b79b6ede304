/*
 * Routes engine events to the matching Component methods. Each wrapper pairs a method pointer with
 * a short label for the log. Invoke serves methods without arguments or with a 2D collider,
 * Deliver forwards other arguments, and both run the call inside Guard. SetUp, Enable, Disable and
 * TearDown also check and update flags on the component; the other wrappers deliver without
 * looking at them, so their callers decide who is due a call.
 */
#pragma once
// Internal: delivers a component's call-ins. An exception escaping a call-in is logged as an
// error with the component's name, and the frame goes on.

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Component.h"

namespace Stage {

class CallIns {
public:
    using Method = void (Component::*)();
    // `what` completes the log text "Error in ... of ...", so it should read as a noun phrase.
    static void Invoke(Component& component, Method method, const char* what);

    // Does nothing when the component was already set up.
    static void SetUp(Component& c);
    // Does nothing unless the component is set up, enabled, not marked for destruction and not
    // already told. It does not check whether the owner is active; Component::SetEnabled does so
    // before calling.
    static void Enable(Component& c);
    // Does nothing unless an enable was delivered, so repeated calls send one OnDisable.
    static void Disable(Component& c);
    // Sends any OnDisable still due first; a component never set up gets no OnTearDown.
    static void TearDown(Component& c);
    // Unlike SetUp, this keeps no flag: the caller must see that it happens once.
    static void FirstFrame(Component& c) { Invoke(c, &Component::OnFirstFrame, "first frame"); }
    static void Frame(Component& c) { Invoke(c, &Component::OnFrame, "frame"); }
    static void AfterFrame(Component& c) { Invoke(c, &Component::OnAfterFrame, "after frame"); }
    static void PhysicsStep(Component& c) { Invoke(c, &Component::OnPhysicsStep, "physics step"); }
    static void ApplicationQuit(Component& c) { Invoke(c, &Component::OnApplicationQuit, "quit"); }

    using ColliderMethod = void (Component::*)(Collider2D&);
    // Overload resolution picks this version by its argument count and method type.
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

    /// Calls a call-in that takes arguments under the same guard.
    template <class... P, class... A>
    static void Deliver(Component& c, void (Component::*method)(P...), const char* what, A&&... args) {
        // The method's parameters and the arguments are deduced as separate packs because they can
        // differ: for ApplicationPause, P is bool while A is bool&, and one shared pack would not
        // compile. Capturing by reference is enough, since Guard runs the lambda before returning.
        Guard(c, what, [&] { (c.*method)(std::forward<A>(args)...); });
    }
    static void TriggerEnter(Component& c, Collider& o) {
        Deliver(c, &Component::OnTriggerEnter, "trigger entry", o);
    }
    static void TriggerStay(Component& c, Collider& o) {
        Deliver(c, &Component::OnTriggerStay, "trigger stay", o);
    }
    static void TriggerExit(Component& c, Collider& o) {
        Deliver(c, &Component::OnTriggerExit, "trigger exit", o);
    }
    static void CollisionEnter(Component& c, const Collision& k) {
        Deliver(c, &Component::OnCollisionEnter, "collision entry", k);
    }
    static void CollisionStay(Component& c, const Collision& k) {
        Deliver(c, &Component::OnCollisionStay, "collision stay", k);
    }
    static void CollisionExit(Component& c, const Collision& k) {
        Deliver(c, &Component::OnCollisionExit, "collision exit", k);
    }
    static void ControllerMoveHit(Component& c, const ControllerHit& h) {
        Deliver(c, &Component::OnControllerHit, "controller hit", h);
    }
    static void ColliderPointerEnter(Component& c) {
        Invoke(c, &Component::OnColliderPointerEnter, "pointer enter");
    }
    static void ColliderPointerOver(Component& c) {
        Invoke(c, &Component::OnColliderPointerOver, "pointer over");
    }
    static void ColliderPointerExit(Component& c) {
        Invoke(c, &Component::OnColliderPointerExit, "pointer exit");
    }
    static void ColliderPointerDown(Component& c) {
        Invoke(c, &Component::OnColliderPointerDown, "pointer down");
    }
    static void ColliderPointerUp(Component& c) { Invoke(c, &Component::OnColliderPointerUp, "pointer up"); }
    static void ColliderPointerDrag(Component& c) {
        Invoke(c, &Component::OnColliderPointerDrag, "pointer drag");
    }
    static void BecameVisible(Component& c) { Invoke(c, &Component::OnBecameVisible, "became visible"); }
    static void BecameInvisible(Component& c) {
        Invoke(c, &Component::OnBecameInvisible, "became invisible");
    }
    static void BeforeCameraRender(Component& c) {
        Invoke(c, &Component::OnBeforeCameraRender, "pre-render");
    }
    static void AfterCameraRender(Component& c) { Invoke(c, &Component::OnAfterCameraRender, "post-render"); }
    static void AfterSceneRender(Component& c) { Invoke(c, &Component::OnAfterSceneRender, "render object"); }
    // The source is passed as const; the component can change only the destination through these
    // references.
    static void RenderImage(Component& c, const Bitmap& source, Bitmap& destination) {
        Deliver(c, &Component::OnRenderImage, "render image", source, destination);
    }
    // A plain question rather than a call-in: it runs outside Guard, so an exception from it
    // reaches the caller.
    static bool WantsRenderImage(const Component& c) { return c.WantsRenderImage(); }
    static void ApplicationPause(Component& c, bool p) {
        Deliver(c, &Component::OnApplicationPause, "pause", p);
    }
    static void ApplicationFocus(Component& c, bool f) {
        Deliver(c, &Component::OnApplicationFocus, "focus", f);
    }
    static void Gui(Component& c) { Invoke(c, &Component::OnGui, "GUI"); }

    /// Runs `call` on behalf of `component`; whatever it raises is logged, naming both.
    template <class Call>
    static void Guard(Component& component, const char* what, Call&& call) {
        // An exception ends only this call-in: the rest of its body is skipped, and control
        // returns normally to the caller. Changes it made before throwing stay in place.
        try {
            call();
        } catch (const std::exception& e) {
            // ToString() reads the owner's name, so the owner must still exist while a call-in
            // runs. A typical line is "Error in frame of Player (Mover): out of range".
            LogError(std::string("Error in ") + what + " of " + component.ToString() + ": " + e.what());
        } catch (...) {
            // Catches thrown values not derived from std::exception, such as an int, which carry
            // no what() text.
            LogError(std::string("Unknown error in ") + what + " of " + component.ToString());
        }
    }

private:
    // Defined in the .cpp, so the Guard template does not need Console.h here.
    static void LogError(const std::string& line);
};

}  // namespace Stage
