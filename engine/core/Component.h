#pragma once
// Component: behaviour attached to a scene object. The engine calls its call-ins in this order:
// set-up (once, when its object is first active in the hierarchy), enable, first frame (before
// its first per-frame call), per frame, after the frame, per physics step, disable, tear-down.
// Every call-in runs on the main thread; an exception thrown from one is logged as an error and
// the frame goes on.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"

namespace Stage {

class SceneObject;
class Transform;
class Routine;
class ScheduledCall;
class Collider2D;
class Collider;
class Bitmap;
struct Collision;
struct ControllerHit;

/// The call-ins delivered again and again to every active component. The engine keeps a list of
/// components for each and drops from it a component whose class keeps the call-in's do-nothing
/// default, so a scene of many quiet objects costs nothing a frame.
enum class RecurringCallIn : std::uint8_t { Frame, AfterFrame, PhysicsStep, AfterSceneRender, Gui };
inline constexpr std::size_t kRecurringCallIns = 5;

class Component : public Object {
public:
    ~Component() override;

    /// The scene object this component is attached to; valid for the component's whole life.
    SceneObject& Owner() const { return *_owner; }
    Transform& GetTransform() const;

    /// A disabled component gets no per-frame call-ins; its routines and scheduled calls go on.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsSetUp() const { return _setUp; }

    std::string ToString() const override;

    /// Starts a routine owned by this component: it runs at once up to its first wait and ends
    /// when the component is destroyed or its object is deactivated. Refused (logged, nothing
    /// started) while the object is inactive in the hierarchy.
    void StartRoutine(Routine routine);
    /// Ends every routine of this component.
    void StopAllRoutines();

    /// A call after `delay` seconds of game time. It keeps running while the object is inactive
    /// and ends with the component, or with the call's own receiver.
    ScheduledCall Schedule(double delay, Delegate<> call);
    /// A call after `delay` seconds and then every `interval` seconds until cancelled.
    ScheduledCall ScheduleRepeating(double delay, double interval, Delegate<> call);
    /// Cancels every scheduled call of this component.
    void CancelScheduled();

protected:
    Component() = default;

    virtual void OnSetUp() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnFirstFrame() {}
    // OnFrame, OnAfterFrame, OnPhysicsStep: see the private section.
    virtual void OnTearDown() {}
    /// The application is about to quit normally.
    virtual void OnApplicationQuit() {}
    /// 2D trigger contacts of this object's colliders, delivered after the physics step to the
    /// components of both objects; `other` is the collider of the other object.
    virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerStay2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }

    /// 3D contacts, delivered after the physics step like the 2D ones: triggers to both objects'
    /// components with the other collider, collisions with the contact record seen from this side.
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
    /// The character controller on this object touched a collider while moving.
    virtual void OnControllerHit(const ControllerHit& hit) { (void)hit; }
    /// The pointer and this object's 3D collider, as seen through the main camera.
    virtual void OnColliderPointerEnter() {}
    virtual void OnColliderPointerOver() {}
    virtual void OnColliderPointerExit() {}
    virtual void OnColliderPointerDown() {}
    virtual void OnColliderPointerUp() {}
    virtual void OnColliderPointerDrag() {}
    /// A mesh renderer of this object came into or went out of every camera's view.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    /// On a camera's object: before it draws and after it drew.
    virtual void OnBeforeCameraRender() {}
    virtual void OnAfterCameraRender() {}
    // OnAfterSceneRender: see the private section.
    /// On a camera's object, when WantsRenderImage(): the camera's picture for post-processing.
    /// What `destination` holds afterwards replaces the picture (it starts transparent black).
    virtual void OnRenderImage(const Bitmap& source, Bitmap& destination) {
        (void)source;
        (void)destination;
    }
    virtual bool WantsRenderImage() const { return false; }
    /// The window was minimised or restored (paused), or lost or gained the keyboard focus.
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    // OnGui: see the private section.

private:
    friend class SceneObject;
    friend class Engine;
    friend class CallIns;

    // The recurring call-ins. A class overrides them like the others (in any section); the
    // defaults are private so that no override calls them, since calling one tells the engine
    // that this component never wants that call-in again.
    virtual void OnFrame() { Decline(RecurringCallIn::Frame); }
    virtual void OnAfterFrame() { Decline(RecurringCallIn::AfterFrame); }
    virtual void OnPhysicsStep() { Decline(RecurringCallIn::PhysicsStep); }
    /// On every active component, after each camera drew the scene.
    virtual void OnAfterSceneRender() { Decline(RecurringCallIn::AfterSceneRender); }
    /// The immediate-mode GUI pass, after every camera drew; Gui::Label draws from here.
    virtual void OnGui() { Decline(RecurringCallIn::Gui); }

    static constexpr std::uint8_t Bit(RecurringCallIn callIn) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(callIn));
    }
    void Decline(RecurringCallIn callIn) { _declined |= Bit(callIn); }
    bool Declined(RecurringCallIn callIn) const { return (_declined & Bit(callIn)) != 0; }

    SceneObject* _owner = nullptr;
    bool _enabled = true;
    bool _setUp = false;
    bool _enableDelivered = false;  // OnEnable ran and OnDisable has not yet
    bool _started = false;
    std::uint8_t _declined = 0;  // RecurringCallIn bits whose default ran
    std::uint8_t _parked = 0;    // RecurringCallIn bits whose list left it out while inactive
};

}  // namespace Stage
