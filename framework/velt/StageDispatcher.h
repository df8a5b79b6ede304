#pragma once
// StageDispatcher: republishes the engine's call-ins on its own scene object as public events, so
// any number of other objects can react to them without being components there. Every handler
// gets the dispatcher's scene object first, then the call-in's own arguments.
//
// Threads: Add and Remove are safe from any thread. Each event's handler list is immutable and
// replaced as a whole by compare-and-swap (retrying when another thread got there first), so a
// raise, which reads the list once on the main loop, never sees a change made during it.
// Lifetimes: a handler added with an owner (a member handler on a Stage::Object adds its
// receiver by itself) is skipped, and dropped, once that owner is destroyed; so is a handler
// whose own receiver is a destroyed Stage::Object, owner or not.

#include <atomic>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"

namespace Stage {
class Bitmap;
class Collider;
class Collider2D;
class SceneObject;
struct Collision;
struct ControllerHit;
}  // namespace Stage

namespace VeltEngine {

/// One event: a multicast list of handlers taking Args.
template <class... Args>
class DispatcherEvent {
public:
    using Handler = Stage::Delegate<Args...>;

    /// Appends a handler (the same one may be added several times and is then called as often).
    /// With `owner`, the handler dies with it. Null handlers are ignored.
    void Add(Handler handler, const Stage::Object* owner = nullptr) {
        if (!handler) return;
        Entry entry{std::move(handler), owner ? owner->LivenessToken() : nullptr};
        Update([&](List& list) {
            list.push_back(entry);
            return true;
        });
    }
    template <class Receiver, class Class>
    void Add(Receiver* receiver, void (Class::*method)(Args...)) {
        if constexpr (std::is_base_of_v<Stage::Object, Receiver>)
            Add(Handler(receiver, method), receiver);
        else
            Add(Handler(receiver, method));
    }

    /// Removes the last occurrence of the handler; an absent one changes nothing.
    void Remove(const Handler& handler) {
        Update([&](List& list) {
            for (auto it = list.rbegin(); it != list.rend(); ++it)
                if (it->handler == handler) {
                    list.erase(std::next(it).base());
                    return true;
                }
            return false;
        });
    }
    template <class Receiver, class Class>
    void Remove(Receiver* receiver, void (Class::*method)(Args...)) {
        Remove(Handler(receiver, method));
    }

    std::size_t Count() const { return Load()->size(); }
    bool Empty() const { return Load()->empty(); }

    /// Calls every handler of the list as it stands now, in the order added; false when none
    /// was called. Main loop only.
    template <class... A>
    bool Raise(A&&... args) {
        const std::shared_ptr<const List> list = Load();
        bool dead = false, called = false;
        for (const Entry& entry : *list) {
            if (entry.Dead()) {
                dead = true;
                continue;
            }
            entry.handler(args...);
            called = true;
        }
        if (dead) DropDead();
        return called;
    }

private:
    struct Entry {
        Handler handler;
        std::shared_ptr<Stage::Liveness> owner;  // null: lives as long as the dispatcher
        bool Dead() const { return (owner && !owner->object) || handler.ReceiverGone(); }
    };
    using List = std::vector<Entry>;

    std::shared_ptr<const List> Load() const {
        // The free atomic functions serialise through the library's lock pool, which the thread
        // sanitizer understands; std::atomic<std::shared_ptr> in this library does not.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        return std::atomic_load(&_list);
#pragma GCC diagnostic pop
    }

    /// The compare-and-swap loop: `change` edits a copy of the current list and says whether it
    /// changed anything; the copy is installed only if nobody replaced the list meanwhile.
    template <class Change>
    void Update(Change&& change) {
        std::shared_ptr<const List> old = Load();
        for (;;) {
            auto next = std::make_shared<List>(*old);
            if (!change(*next)) return;
            std::shared_ptr<const List> installed = std::move(next);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
            if (std::atomic_compare_exchange_weak(&_list, &old, installed)) return;
#pragma GCC diagnostic pop
        }
    }

    void DropDead() {
        Update([](List& list) { return std::erase_if(list, [](const Entry& e) { return e.Dead(); }) > 0; });
    }

    std::shared_ptr<const List> _list = std::make_shared<const List>();
};

class StageDispatcher : public Stage::Component {
public:
    using EventHandler = Stage::Delegate<Stage::SceneObject&>;
    using TriggerHandler = Stage::Delegate<Stage::SceneObject&, Stage::Collider&>;
    using TriggerHandler2D = Stage::Delegate<Stage::SceneObject&, Stage::Collider2D&>;
    using CollisionHandler = Stage::Delegate<Stage::SceneObject&, const Stage::Collision&>;
    using ControllerColliderHitHandler = Stage::Delegate<Stage::SceneObject&, const Stage::ControllerHit&>;
    using RenderImageHandler = Stage::Delegate<Stage::SceneObject&, const Stage::Bitmap&, Stage::Bitmap&>;

    using Event = DispatcherEvent<Stage::SceneObject&>;
    using TriggerEvent = DispatcherEvent<Stage::SceneObject&, Stage::Collider&>;
    using TriggerEvent2D = DispatcherEvent<Stage::SceneObject&, Stage::Collider2D&>;
    using CollisionEvent = DispatcherEvent<Stage::SceneObject&, const Stage::Collision&>;
    using ControllerHitEvent = DispatcherEvent<Stage::SceneObject&, const Stage::ControllerHit&>;
    using RenderImageEvent = DispatcherEvent<Stage::SceneObject&, const Stage::Bitmap&, Stage::Bitmap&>;

    Event MouseEnter, MouseOver, MouseExit, MouseDown, MouseUp, MouseDrag;
    Event BecameVisible, BecameInvisible;
    Event Enable, OnFixedUpdate, Disable, DestroyHanlder;
    Event PreRender, PostRender, RenderObject;
    Event ApplicationPause, ApplicationFocus, ApplicationQuit;
    Event OnUpdate, OnLateUpdate, Ongui;
    TriggerEvent TriggerEnter, TriggerExit, TriggerStay;
    ControllerHitEvent controllerColliderHit;
    CollisionEvent CollisionEnter, CollisionStay, CollisionExit;
    /// With no handler the camera's picture passes through unchanged; a handler writes the
    /// destination itself.
    RenderImageEvent RenderImage;
    TriggerEvent2D Trigger2DEnter, TriggerExit2D;

    /// Runs the image step as the engine does: copies `source` into `destination` when nobody
    /// handles RenderImage, otherwise raises it.
    void OnRenderImage(const Stage::Bitmap& source, Stage::Bitmap& destination) override;

protected:
    void OnColliderPointerEnter() override { MouseEnter.Raise(Owner()); }
    void OnColliderPointerOver() override { MouseOver.Raise(Owner()); }
    void OnColliderPointerExit() override { MouseExit.Raise(Owner()); }
    void OnColliderPointerDown() override { MouseDown.Raise(Owner()); }
    void OnColliderPointerUp() override { MouseUp.Raise(Owner()); }
    void OnColliderPointerDrag() override { MouseDrag.Raise(Owner()); }
    void OnBecameVisible() override { BecameVisible.Raise(Owner()); }
    void OnBecameInvisible() override { BecameInvisible.Raise(Owner()); }
    void OnEnable() override { Enable.Raise(Owner()); }
    void OnPhysicsStep() override { OnFixedUpdate.Raise(Owner()); }
    void OnDisable() override { Disable.Raise(Owner()); }
    void OnTearDown() override { DestroyHanlder.Raise(Owner()); }
    void OnBeforeCameraRender() override { PreRender.Raise(Owner()); }
    void OnAfterCameraRender() override { PostRender.Raise(Owner()); }
    void OnAfterSceneRender() override { RenderObject.Raise(Owner()); }
    void OnApplicationPause(bool) override { ApplicationPause.Raise(Owner()); }
    void OnApplicationFocus(bool) override { ApplicationFocus.Raise(Owner()); }
    void OnApplicationQuit() override { ApplicationQuit.Raise(Owner()); }
    void OnFrame() override { OnUpdate.Raise(Owner()); }
    void OnAfterFrame() override { OnLateUpdate.Raise(Owner()); }
    void OnGui() override { Ongui.Raise(Owner()); }
    void OnTriggerEnter(Stage::Collider& other) override { TriggerEnter.Raise(Owner(), other); }
    void OnTriggerExit(Stage::Collider& other) override { TriggerExit.Raise(Owner(), other); }
    void OnTriggerStay(Stage::Collider& other) override { TriggerStay.Raise(Owner(), other); }
    void OnControllerHit(const Stage::ControllerHit& hit) override {
        controllerColliderHit.Raise(Owner(), hit);
    }
    void OnCollisionEnter(const Stage::Collision& c) override { CollisionEnter.Raise(Owner(), c); }
    void OnCollisionStay(const Stage::Collision& c) override { CollisionStay.Raise(Owner(), c); }
    void OnCollisionExit(const Stage::Collision& c) override { CollisionExit.Raise(Owner(), c); }
    void OnTriggerEnter2D(Stage::Collider2D& other) override { Trigger2DEnter.Raise(Owner(), other); }
    void OnTriggerExit2D(Stage::Collider2D& other) override { TriggerExit2D.Raise(Owner(), other); }
    /// The engine reads the camera's picture back only while someone handles it.
    bool WantsRenderImage() const override { return !RenderImage.Empty(); }
};

}  // namespace VeltEngine
