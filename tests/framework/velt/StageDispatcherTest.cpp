// The dispatcher: every event raised by its call-in through the real engine (one table), and the
// rules of its handler lists.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/CallIns.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "framework/velt/StageDispatcher.h"

namespace VeltEngine {
namespace {

using namespace Stage;

struct Raised {
    std::string object;  // the scene object handed over first
    std::string other;   // what the call-in adds: the other side's name, a picture's size
};
using Log = std::vector<Raised>;

// Chosen when an event carries nothing but the object, so that the empty pack in Watch still
// compiles. Keep all the overloads above Watch: its unqualified call finds ordinary names only
// where the template is written, not where it is instantiated.
std::string Describe() {
    return "";
}
std::string Describe(Collider& c) {
    return c.Owner().Name();
}
std::string Describe(Collider2D& c) {
    return c.Owner().Name();
}
// The name comes from the collision's collider, which is the side that met the hub: "Ball" in the
// table, not "Hub".
std::string Describe(const Collision& c) {
    return c.collider->Owner().Name();
}
std::string Describe(const ControllerHit& h) {
    return h.collider->Owner().Name();
}
// Copies the picture across before describing it, because once a handler is attached the
// destination holds only what that handler writes. A full-screen picture here gives "720x1280".
std::string Describe(const Bitmap& source, Bitmap& destination) {
    destination.Write(0, 0, source.Width(), source.Height(), source.Pixels().data());
    return std::to_string(source.Width()) + "x" + std::to_string(source.Height());
}

// The extra argument types are deduced from the event itself, so one template serves every handler
// signature, and overload resolution picks the matching Describe.
template <class... A>
void Watch(DispatcherEvent<SceneObject&, A...>& event, Log& log) {
    event.Add(typename DispatcherEvent<SceneObject&, A...>::Handler([&log](SceneObject& o, A... a) {
        log.push_back({o.Name(), Describe(a...)});
    }));
}
// Taking the event as a template argument turns each instantiation into a plain function with the
// same signature. That lets one table hold watchers for events of different types.
template <auto Member>
void WatchMember(StageDispatcher& d, Log& log) {
    Watch(d.*Member, log);
}

BoxCollider* Box(const std::string& name, Vec3 at, Vec3 size = {1, 1, 1}) {
    SceneObject* o = SceneObject::Create(name);
    o->GetTransform().SetPosition(at);
    auto* box = o->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
}

void Push(TestWorld& world, InputEventKind kind) {
    InputEvent event;
    event.kind = kind;
    world.Push(event);
}

// What makes the engine deliver each call-in to the dispatcher on "Hub" (at z 5, in front of the
// perspective main camera at the origin).
void Pointer(TestWorld& w, StageDispatcher& hub) {
    // The pointer can only hit Hub through a collider. (360, 640) is the centre of the 720 × 1280
    // screen, straight in line with Hub. The move to 350 with the button held is the drag, and the
    // last move, to a corner, takes the pointer off the box for the exit.
    hub.Owner().AddComponent<BoxCollider>();
    w.PointerMove({360, 640});
    w.PointerDown({360, 640});
    w.PointerMove({350, 640});
    w.PointerUp({350, 640});
    w.PointerMove({5, 1275});
}
// A mesh and a renderer are needed before Hub can count as seen. It is first drawn at z 5, then
// moved to z -5, behind the camera at the origin, which makes it invisible. Each position gets its
// own frames so that the change is noticed.
void Visibility(TestWorld& w, StageDispatcher& hub) {
    hub.Owner().AddComponent<MeshFilter>()->SetSharedMesh(Mesh::MakeBox({1, 1, 1}));
    hub.Owner().AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>());
    w.Step(2);
    hub.GetTransform().SetPosition({0, 0, -5});
    w.Step(2);
}
// The component was added before the watcher, so switching it off and on again raises Disable and
// Enable with the handler in place. The three frames cover the per-frame events. The step after
// Destroy is needed because destruction happens at the end of a frame.
void LifeCycle(TestWorld& w, StageDispatcher& hub) {
    hub.SetEnabled(false);
    hub.SetEnabled(true);
    w.Step(3);
    Destroy(&hub.Owner());
    w.Step();
}
// The render call-ins go to components on a camera's own object, so Hub itself has to carry a
// camera next to the dispatcher.
void CameraOnHub(TestWorld& w, StageDispatcher& hub) {
    hub.Owner().AddComponent<Camera>()->SetDepth(5);
    w.Step(2);
}
// Pause and loss of focus are queued as input and need a frame to be delivered, while quitting is
// delivered directly and comes last.
void Application(TestWorld& w, StageDispatcher&) {
    Push(w, InputEventKind::AppPause);
    Push(w, InputEventKind::FocusLost);
    w.Step();
    w.GetEngine().DeliverQuit();
}
// Zone is 3 wide and starts at x 9, so it spans 7.5 to 10.5, clear of Hub at x 0. Moving it onto
// Hub gives the enter, the further frames there give the stay, and moving it back gives the exit.
void Trigger3D(TestWorld& w, StageDispatcher& hub) {
    hub.Owner().AddComponent<BoxCollider>();
    BoxCollider* zone = Box("Zone", {9, 0, 5}, {3, 3, 3});
    zone->SetIsTrigger(true);
    w.Step(2);
    zone->GetTransform().SetPosition({0, 0, 5});
    w.Step(3);
    zone->GetTransform().SetPosition({9, 0, 5});
    w.Step(2);
}
// Only the ball has a Rigidbody, so it falls while Hub stays put. Its lower face starts at y 1.5,
// and the 1.5 seconds leave it time to land and rest on Hub for enter and stay. Lifting it to y 9
// ends the contact.
void Collision3D(TestWorld& w, StageDispatcher& hub) {
    hub.Owner().AddComponent<BoxCollider>();
    BoxCollider* ball = Box("Ball", {0, 2, 5});
    ball->Owner().AddComponent<Rigidbody>();
    w.StepSeconds(1.5);
    ball->GetTransform().SetPosition({0, 9, 5});
    w.Step(2);
}
// The wall is 1 deep at z 8, so its near face is at 7.5. The move would carry the controller from
// z 5 to z 10, and so must run into it.
void ControllerMove(TestWorld& w, StageDispatcher& hub) {
    Box("Wall", {0, 0, 8}, {4, 4, 1});
    auto* controller = hub.Owner().AddComponent<CharacterController>();
    w.Step();
    controller->Move({0, 0, 5});
}
// Here Hub's own collider is the trigger, the reverse of the 3D case, and the event still has to
// name the other object, "Flat".
void Trigger2D(TestWorld& w, StageDispatcher& hub) {
    auto* mine = hub.Owner().AddComponent<BoxCollider2D>();
    mine->SetIsTrigger(true);
    SceneObject* other = SceneObject::Create("Flat");
    other->GetTransform().SetPosition({9, 0, 5});
    other->AddComponent<BoxCollider2D>();
    w.Step(2);
    other->GetTransform().SetPosition({0, 0, 5});
    w.Step(2);
    other->GetTransform().SetPosition({9, 0, 5});
    w.Step(2);
}

// One row of the table: the name used in failure messages, how to listen, how to make the engine
// raise the event, and what Describe must return for it, which is empty when the event has no
// arguments beyond the object.
struct Case {
    const char* event;
    void (*watch)(StageDispatcher&, Log&);
    void (*provoke)(TestWorld&, StageDispatcher&);
    const char* other;
};

// Rows may share a provocation that raises several events, since each row runs in a fresh world
// and listens to its own event alone. A new event needs a row here and a new count in the test
// below.
const Case kEveryEvent[] = {
    {"MouseEnter", WatchMember<&StageDispatcher::MouseEnter>, Pointer, ""},
    {"MouseOver", WatchMember<&StageDispatcher::MouseOver>, Pointer, ""},
    {"MouseExit", WatchMember<&StageDispatcher::MouseExit>, Pointer, ""},
    {"MouseDown", WatchMember<&StageDispatcher::MouseDown>, Pointer, ""},
    {"MouseUp", WatchMember<&StageDispatcher::MouseUp>, Pointer, ""},
    {"MouseDrag", WatchMember<&StageDispatcher::MouseDrag>, Pointer, ""},
    {"BecameVisible", WatchMember<&StageDispatcher::BecameVisible>, Visibility, ""},
    {"BecameInvisible", WatchMember<&StageDispatcher::BecameInvisible>, Visibility, ""},
    {"Enable", WatchMember<&StageDispatcher::Enable>, LifeCycle, ""},
    {"OnFixedUpdate", WatchMember<&StageDispatcher::OnFixedUpdate>, LifeCycle, ""},
    {"Disable", WatchMember<&StageDispatcher::Disable>, LifeCycle, ""},
    {"DestroyHanlder", WatchMember<&StageDispatcher::DestroyHanlder>, LifeCycle, ""},
    {"PreRender", WatchMember<&StageDispatcher::PreRender>, CameraOnHub, ""},
    {"PostRender", WatchMember<&StageDispatcher::PostRender>, CameraOnHub, ""},
    {"RenderObject", WatchMember<&StageDispatcher::RenderObject>, LifeCycle, ""},
    {"ApplicationPause", WatchMember<&StageDispatcher::ApplicationPause>, Application, ""},
    {"ApplicationFocus", WatchMember<&StageDispatcher::ApplicationFocus>, Application, ""},
    {"ApplicationQuit", WatchMember<&StageDispatcher::ApplicationQuit>, Application, ""},
    {"OnUpdate", WatchMember<&StageDispatcher::OnUpdate>, LifeCycle, ""},
    {"OnLateUpdate", WatchMember<&StageDispatcher::OnLateUpdate>, LifeCycle, ""},
    {"Ongui", WatchMember<&StageDispatcher::Ongui>, LifeCycle, ""},
    {"TriggerEnter", WatchMember<&StageDispatcher::TriggerEnter>, Trigger3D, "Zone"},
    {"TriggerExit", WatchMember<&StageDispatcher::TriggerExit>, Trigger3D, "Zone"},
    {"TriggerStay", WatchMember<&StageDispatcher::TriggerStay>, Trigger3D, "Zone"},
    {"controllerColliderHit", WatchMember<&StageDispatcher::controllerColliderHit>, ControllerMove, "Wall"},
    {"CollisionEnter", WatchMember<&StageDispatcher::CollisionEnter>, Collision3D, "Ball"},
    {"CollisionStay", WatchMember<&StageDispatcher::CollisionStay>, Collision3D, "Ball"},
    {"CollisionExit", WatchMember<&StageDispatcher::CollisionExit>, Collision3D, "Ball"},
    {"RenderImage", WatchMember<&StageDispatcher::RenderImage>, CameraOnHub, "720x1280"},
    {"Trigger2DEnter", WatchMember<&StageDispatcher::Trigger2DEnter>, Trigger2D, "Flat"},
    {"TriggerExit2D", WatchMember<&StageDispatcher::TriggerExit2D>, Trigger2D, "Flat"},
};

TEST(StageDispatcherTest, EveryCallInRaisesItsEventWithTheObjectAndItsArguments) {
    // Catches a row added or dropped without a matching change to the number.
    EXPECT_EQ(std::size(kEveryEvent), 31u);
    for (const Case& c : kEveryEvent) {
        TestWorld world;
        auto* camera = SceneObject::Create("Main Camera")->AddComponent<Camera>();
        camera->SetOrthographic(false);
        world.GetEngine().Module<RenderSystem>();
        SceneObject* hub = SceneObject::Create("Hub");
        hub->GetTransform().SetPosition({0, 0, 5});
        auto* dispatcher = hub->AddComponent<StageDispatcher>();
        Log log;
        // Listening must come before provoking. Whatever the dispatcher raised while it was being
        // added is therefore not in the log.
        c.watch(*dispatcher, log);
        c.provoke(world, *dispatcher);
        // An assertion, not an expectation, because front() on an empty log is undefined. It also
        // ends the loop, so later rows are not tried. Only the first entry is compared, as events
        // such as OnUpdate are raised many times.
        ASSERT_FALSE(log.empty()) << c.event << " was never raised";
        EXPECT_EQ(log.front().object, "Hub") << c.event;
        EXPECT_EQ(log.front().other, c.other) << c.event;
        EXPECT_FALSE(world.HasLine("Error")) << c.event;
    }
}

TEST(StageDispatcherTest, HandlerListsFollowTheMulticastRules) {
    TestWorld world;
    auto* d = SceneObject::Create("Hub")->AddComponent<StageDispatcher>();
    std::vector<std::string> calls;
    // Named handlers, because Remove looks for an equal handler and these same objects are passed
    // to it again later. A handler freshly built from another lambda matches nothing in the list.
    const StageDispatcher::EventHandler a([&](SceneObject&) { calls.push_back("a"); });
    const StageDispatcher::EventHandler b([&](SceneObject&) { calls.push_back("b"); });
    d->OnUpdate.Add(a);
    d->OnUpdate.Add(b);
    d->OnUpdate.Add(a);
    world.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));             // twice added, twice called
    d->OnUpdate.Remove(a);                                                   // the last occurrence goes
    d->OnUpdate.Remove(StageDispatcher::EventHandler([](SceneObject&) {}));  // never added: no change
    calls.clear();
    world.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));

    // Changes made by a handler during a raise show from the next raise on.
    const StageDispatcher::EventHandler late([&](SceneObject&) { calls.push_back("late"); });
    const StageDispatcher::EventHandler adder([&](SceneObject&) {
        calls.push_back("adder");
        d->OnLateUpdate.Add(late);
        d->OnLateUpdate.Remove(b);
    });
    // The list starts as adder, b. In the first raise adder appends late and removes b, yet b is
    // still called, because the running raise keeps the list it began with. The second raise runs
    // adder, late, and leaves another late for the third. The a and b heard first come from
    // OnUpdate, a separate list that the removal does not touch.
    d->OnLateUpdate.Add(adder);
    d->OnLateUpdate.Add(b);
    calls.clear();
    world.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "adder", "b"}));
    calls.clear();
    world.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "adder", "late"}));  // the second late waits
}

// Counts the raises that reach it through a member function, so the tests can tell whether a
// handler still runs.
struct Subscriber : Component {
    int heard = 0;
    void Hear(SceneObject&) { ++heard; }
};

TEST(StageDispatcherTest, HandlersDieWithTheirSubscribers) {
    TestWorld world;
    auto* d = SceneObject::Create("Hub")->AddComponent<StageDispatcher>();
    auto* listener = SceneObject::Create("Ear")->AddComponent<Subscriber>();
    // This form takes the component itself along with the member function, which ties the entry to
    // the listener's life: the list is empty after the listener is destroyed, with no call to
    // Remove.
    d->OnUpdate.Add(listener, &Subscriber::Hear);
    world.Step();
    EXPECT_EQ(listener->heard, 1);
    Destroy(&listener->Owner());
    world.Step(2);  // would reach a destroyed object if the handler lived on
    EXPECT_EQ(d->OnUpdate.Count(), 0u);
}

// A member handler made by hand and added without an owner: once its receiver is gone it is
// skipped and dropped, and the handlers after it still hear every raise.
TEST(StageDispatcherTest, AHandlerWhoseReceiverIsGoneIsSkippedWithoutAnOwner) {
    TestWorld world;
    auto* d = SceneObject::Create("Hub")->AddComponent<StageDispatcher>();
    auto* gone = SceneObject::Create("Gone")->AddComponent<Subscriber>();
    auto* after = SceneObject::Create("After")->AddComponent<Subscriber>();
    d->OnUpdate.Add(StageDispatcher::EventHandler(gone, &Subscriber::Hear));
    d->OnUpdate.Add(StageDispatcher::EventHandler(after, &Subscriber::Hear));
    world.Step();
    Destroy(&gone->Owner());
    world.Step();  // the end of this frame destroys it
    EXPECT_NO_THROW(world.Step(2));
    // One raise before Destroy, one in the frame that destroys the other receiver, and two more
    // afterwards: 1 + 1 + 2 = 4.
    EXPECT_EQ(after->heard, 4);
    EXPECT_EQ(d->OnUpdate.Count(), 1u);
}

TEST(StageDispatcherTest, WithoutAnImageHandlerThePicturePassesThroughUnchanged) {
    TestWorld world;
    auto* d = SceneObject::Create("Hub")->AddComponent<StageDispatcher>();
    const std::vector<std::uint8_t> red{255, 0, 0, 255, 255, 0, 0, 255};
    const Bitmap source(2, 1, red);
    Bitmap destination(2, 1);
    // The call-ins are used directly here, so neither a camera nor a frame is needed.
    EXPECT_FALSE(CallIns::WantsRenderImage(*d));
    CallIns::RenderImage(*d, source, destination);
    EXPECT_EQ(destination.Pixels(), red);
    // Writes one blue pixel at x 1 of the 2 × 1 picture. The pixel at x 0 stays zero instead of
    // red, which shows that the source is copied only when no handler is attached, so a handler
    // must fill the whole picture itself.
    d->RenderImage.Add(StageDispatcher::RenderImageHandler([](SceneObject&, const Bitmap&, Bitmap& out) {
        const std::uint8_t blue[] = {0, 0, 255, 255};
        out.Write(1, 0, 1, 1, blue);
    }));
    EXPECT_TRUE(CallIns::WantsRenderImage(*d));
    Bitmap handled(2, 1);
    CallIns::RenderImage(*d, source, handled);
    EXPECT_EQ(handled.Pixels(),
              (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 255, 255}));  // only what it wrote
}

}  // namespace
}  // namespace VeltEngine
