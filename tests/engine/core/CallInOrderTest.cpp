// The order and timing of component call-ins, activation and destruction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/TestWorld.h"

namespace Stage {
namespace {

// One list for all recorders, so the order between components on different objects can be checked
// too.
std::vector<std::string> g_calls;

// Writes each call-in to the shared list as tag and event, such as "A.frame". The tag tells
// several recorders apart.
class Recorder : public Component {
public:
    explicit Recorder(std::string t = "R") : tag(std::move(t)) {}
    std::string tag;

protected:
    void OnSetUp() override { g_calls.push_back(tag + ".setup"); }
    void OnEnable() override { g_calls.push_back(tag + ".enable"); }
    void OnDisable() override { g_calls.push_back(tag + ".disable"); }
    void OnFirstFrame() override { g_calls.push_back(tag + ".first"); }
    void OnFrame() override { g_calls.push_back(tag + ".frame"); }
    void OnAfterFrame() override { g_calls.push_back(tag + ".after"); }
    void OnTearDown() override { g_calls.push_back(tag + ".teardown"); }
};

class CallInOrder : public ::testing::Test {
protected:
    // The list outlives each test, so it has to be emptied before the next one.
    void SetUp() override { g_calls.clear(); }
    TestWorld world;
};

TEST_F(CallInOrder, ActiveObjectSetsUpAtAddAndRunsFramesInOrder) {
    auto* object = SceneObject::Create("A");
    object->AddComponent<Recorder>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.setup", "R.enable"}));
    // OnFirstFrame runs in the first of the two frames only, right before that frame's OnFrame.
    world.Step(2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.setup", "R.enable", "R.first", "R.frame", "R.after",
                                                 "R.frame", "R.after"}));
}

TEST_F(CallInOrder, QuietComponentsLeaveTheFrameListsAndTheOthersKeepTheirOrder) {
    class Quiet : public Component {};
    Engine& engine = world.GetEngine();
    SceneObject::Create("A")->AddComponent<Recorder>("A");
    for (int i = 0; i < 100; ++i) SceneObject::Create("Quiet")->AddComponent<Quiet>();
    auto* sleeper = SceneObject::Create("B");
    // Switched off before the recorder is added, so B's set-up waits until its first activation.
    sleeper->SetActive(false);
    sleeper->AddComponent<Recorder>("B");
    SceneObject::Create("C")->AddComponent<Recorder>("C");
    world.Step(2);
    // The quiet components and the transforms are gone, and B's inactive ones are parked: a
    // frame goes through A and C alone.
    EXPECT_EQ(engine.RecurringListSize(RecurringCallIn::Frame), 2u);
    EXPECT_EQ(engine.RecurringListSize(RecurringCallIn::PhysicsStep), 0u);

    g_calls.clear();
    sleeper->SetActive(true);
    world.Step();
    // SetActive alone produces B.setup and B.enable; the rest comes from the step. B stands
    // between A and C, as it was created, and all OnFrame calls come before the first
    // OnAfterFrame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"B.setup", "B.enable", "B.first", "A.frame", "B.frame",
                                                 "C.frame", "A.after", "B.after", "C.after"}));
    world.Step(3);
    EXPECT_EQ(engine.RecurringListSize(RecurringCallIn::Frame), 3u);
    EXPECT_EQ(engine.RecurringListSize(RecurringCallIn::AfterFrame), 3u);
    EXPECT_EQ(engine.RecurringListSize(RecurringCallIn::PhysicsStep), 0u);
    sleeper->SetActive(false);  // parked again, and back in its place (between A and C) with its object
    world.Step();
    EXPECT_EQ(engine.RecurringListSize(RecurringCallIn::Frame), 2u);
    g_calls.clear();
    sleeper->SetActive(true);
    world.Step();
    // On its second activation B is enabled again, but set-up and first frame are not repeated.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"B.enable", "A.frame", "B.frame", "C.frame", "A.after",
                                                 "B.after", "C.after"}));
    auto* recorderB = sleeper->Get<Recorder>();
    recorderB->SetEnabled(false);  // a disabled component is parked the same way
    world.Step();
    EXPECT_EQ(engine.RecurringListSize(RecurringCallIn::Frame), 2u);
    recorderB->SetEnabled(true);
    // Checked without a step in between: enabling puts the component back in the list at once.
    EXPECT_EQ(engine.RecurringListSize(RecurringCallIn::Frame), 3u);
    Destroy(sleeper);
    world.Step(2);  // gone at the end of the first, out of the list at the second
    EXPECT_EQ(engine.RecurringListSize(RecurringCallIn::Frame), 2u);
}

TEST_F(CallInOrder, InactiveParentDefersSetUpUntilFirstActivation) {
    auto* parent = SceneObject::Create("Parent");
    parent->SetActive(false);
    // The child is active itself, but an inactive parent is enough to hold back its set-up.
    auto* child = SceneObject::Create("Child", parent);
    child->AddComponent<Recorder>();
    world.Step();
    EXPECT_TRUE(g_calls.empty());
    parent->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.setup", "R.enable"}));
    parent->SetActive(false);
    parent->SetActive(true);
    // Set-up happens once. Switching the parent off and on again gives the child only a disable
    // and an enable.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.setup", "R.enable", "R.disable", "R.enable"}));
}

TEST_F(CallInOrder, DestroyedObjectStaysReadableUntilTheEndOfTheFrame) {
    auto* object = SceneObject::Create("Doomed");
    auto* child = SceneObject::Create("Kid", object);
    // The recorder sits on the child, so its calls show that destroying the parent takes the
    // children along.
    auto* recorder = child->AddComponent<Recorder>();
    // A Ref turns false once its object is destroyed, where the plain pointer would be left
    // dangling.
    Ref<SceneObject> objectRef(object);
    Ref<Recorder> recorderRef(recorder);
    world.Step();
    g_calls.clear();

    Destroy(object);
    EXPECT_TRUE(objectRef);
    EXPECT_EQ(objectRef->Name(), "Doomed");
    EXPECT_TRUE(objectRef->IsMarkedForDestruction());
    EXPECT_EQ(world.GetEngine().FindFirst<Recorder>(), recorder);  // still found until the frame ends
    world.Step();
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(recorderRef);
    // A marked object still lives through its last frame. Disable and tear-down follow after
    // OnAfterFrame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.frame", "R.after", "R.disable", "R.teardown"}));
}

TEST_F(CallInOrder, ComponentAddedDuringAFrameStartsOnTheNext) {
    class Spawner : public Component {
    protected:
        void OnFrame() override {
            // Adds the recorder in the middle of the frame loop, and only once, so the second step
            // shows the late component on its own.
            if (!spawned) Owner().AddComponent<Recorder>("Late");
            spawned = true;
        }
        bool spawned = false;
    };
    SceneObject::Create("S")->AddComponent<Spawner>();
    world.Step();
    // Set-up and enable happen at once; the first frame call-in waits for the next frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Late.setup", "Late.enable"}));
    world.Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Late.setup", "Late.enable", "Late.first", "Late.frame",
                                                 "Late.after"}));
}

TEST_F(CallInOrder, DisabledComponentGetsNoFramesButKeepsItsState) {
    auto* recorder = SceneObject::Create("A")->AddComponent<Recorder>();
    recorder->SetEnabled(false);
    world.Step(2);
    // Disabled before any step, so OnFirstFrame has not run. It is postponed, not lost.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.setup", "R.enable", "R.disable"}));
    recorder->SetEnabled(true);
    world.Step();
    EXPECT_EQ(g_calls.back(), "R.after");
    // Indices 0 to 2 are the calls checked above. Set-up does not come again: enabling gives entry
    // 3, and the postponed first frame is entry 4.
    EXPECT_EQ(g_calls[3], "R.enable");
    EXPECT_EQ(g_calls[4], "R.first");
}

TEST_F(CallInOrder, ExceptionInACallInIsLoggedAndTheFrameGoesOn) {
    class Thrower : public Component {
    protected:
        void OnFrame() override { throw std::runtime_error("boom"); }
    };
    // Created before the recorder, so its exception comes first in the frame. The recorder still
    // reaches R.after because the exception ends only the call-in that threw it.
    SceneObject::Create("T")->AddComponent<Thrower>();
    SceneObject::Create("R")->AddComponent<Recorder>();
    world.Step();
    EXPECT_TRUE(world.HasLine("boom"));
    EXPECT_EQ(g_calls.back(), "R.after");
}

TEST_F(CallInOrder, QuitCallInReachesEveryLiveComponentOnce) {
    // Static because a local class cannot use the automatic variables of the function around it.
    static int quits = 0;
    class Quitter : public Component {
    protected:
        void OnApplicationQuit() override { ++quits; }
    };
    // The static keeps its value between runs in one process, so a repeated test has to start
    // again from zero.
    quits = 0;
    SceneObject::Create("Q1")->AddComponent<Quitter>();
    SceneObject::Create("Q2")->AddComponent<Quitter>();
    world.GetEngine().Quit();
    world.GetEngine().Run();
    world.GetEngine().DeliverQuit();
    // Two components with one call each. A second delivery to both would make 4.
    EXPECT_EQ(quits, 2);
}

}  // namespace
}  // namespace Stage
