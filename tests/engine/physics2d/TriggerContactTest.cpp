// Trigger contacts: one entry and one exit for a block passing a body, stay per step, which
// pairs count as triggers, scaled shapes, and colliders that go away while touching.
#include <stdexcept>

#include "tests/engine/physics2d/PhysicsFixture.h"

namespace Stage::Physics2DTest {
namespace {

/// Slides its object along local x at a constant speed, as the block's slide animation does.
class Slider : public Component {
public:
    float speed = 720;

protected:
    void OnFrame() override {
        Transform& t = GetTransform();
        const Vec3 p = t.LocalPosition();
        t.SetLocalPosition({p.x + speed * static_cast<float>(Engine::Current().DeltaTime()), p.y, p.z});
    }
};

class Thrower : public Component {
protected:
    void OnTriggerEnter2D(Collider2D&) override { throw std::runtime_error("landing went wrong"); }
};

class TriggerContactTest : public PhysicsFixture {};

TEST_F(TriggerContactTest, SlidingTriggerBlockPassesABodyWithOneEntryAndOneExit) {
    // Block: slides from -720 to +720; its top trigger sits under a scaled child, like the game's.
    SceneObject* prop = SceneObject::Create("Prop");
    prop->GetTransform().SetLocalPosition({-720, 0, 0});
    prop->AddComponent<Slider>();
    SceneObject* drop = SceneObject::Create("DropTrigger", prop);
    drop->GetTransform().SetLocalScale({100, 100, 1});
    drop->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    auto* top = drop->AddComponent<BoxCollider2D>();
    top->SetSize({3, 0.2f});
    top->SetOffset({0, 1});
    top->SetIsTrigger(true);
    auto* blockSide = drop->AddComponent<ContactRecorder>();

    // Girl: a feet box without a rigid body, standing still across the block's path.
    SceneObject* girl = SceneObject::Create("Girl");
    girl->GetTransform().SetLocalPosition({0, 100, 0});
    girl->GetTransform().SetLocalScale({100, 100, 1});
    girl->AddComponent<BoxCollider2D>()->SetSize({1.4f, 0.4f});
    auto* girlSide = girl->AddComponent<ContactRecorder>();
    auto* disabled = girl->AddComponent<ContactRecorder>();
    disabled->SetEnabled(false);

    world.StepSeconds(2.2);
    EXPECT_GT(prop->GetTransform().Position().x, 720);
    for (ContactRecorder* side : {girlSide, blockSide}) {
        EXPECT_EQ(side->Count("enter:"), 1);
        EXPECT_EQ(side->Count("exit:"), 1);
        EXPECT_GT(side->Count("stay:"), 10);
        EXPECT_EQ(side->calls.front().rfind("enter:", 0), 0u);
        EXPECT_EQ(side->calls.back().rfind("exit:", 0), 0u);
    }
    EXPECT_EQ(girlSide->calls.front(), "enter:DropTrigger");
    EXPECT_EQ(blockSide->calls.front(), "enter:Girl");
    EXPECT_TRUE(disabled->calls.empty());
    EXPECT_EQ(Physics().TouchingTriggerPairs(), 0u);
}

TEST_F(TriggerContactTest, StayArrivesOnEveryStepAfterTheEntry) {
    Box("Sensor", {0, 0}, {2, 2}, true);
    auto* body = Box("Body", {0.5f, 0}, {1, 1}, false)->Owner().AddComponent<ContactRecorder>();
    world.Step(10);
    EXPECT_EQ(body->Count("enter:Sensor"), 1);
    EXPECT_EQ(body->Count("stay:Sensor"), 9);
    EXPECT_EQ(body->calls.size(), 10u);
}

TEST_F(TriggerContactTest, OnlyPairsWithATriggerGetCallIns) {
    struct Case {
        bool firstTrigger, secondTrigger;
        int entries;
    };
    for (const Case& c :
         {Case{true, false, 1}, Case{false, true, 1}, Case{true, true, 1}, Case{false, false, 0}}) {
        SCOPED_TRACE(std::to_string(c.firstTrigger) + "/" + std::to_string(c.secondTrigger));
        BoxCollider2D* a = Box("A", {0, 0}, {1, 1}, c.firstTrigger);
        BoxCollider2D* b = Box("B", {0.5f, 0}, {1, 1}, c.secondTrigger);
        auto* recorder = b->Owner().AddComponent<ContactRecorder>();
        world.Step(2);
        EXPECT_EQ(recorder->Count("enter:A"), c.entries);
        Destroy(&a->Owner());
        Destroy(&b->Owner());
        world.Step();
    }
    EXPECT_EQ(Physics().BodyCount(), 0u);
}

TEST_F(TriggerContactTest, WorldScaleSizesTheShape) {
    // A unit trigger under a parent of scale s reaches a body 40 units away only when s > 78.
    struct Case {
        float scale;
        int entries;
    };
    for (const Case& c : {Case{100, 1}, Case{1, 0}, Case{-100, 1}}) {
        SCOPED_TRACE(c.scale);
        SceneObject* parent = SceneObject::Create("Parent");
        parent->GetTransform().SetLocalScale({c.scale, c.scale, 1});
        Box("Trigger", {0, 0}, {1, 1}, true, parent);
        BoxCollider2D* body = Box("Body", {40, 0}, {2, 2}, false);
        auto* recorder = body->Owner().AddComponent<ContactRecorder>();
        world.Step(2);
        EXPECT_EQ(recorder->Count("enter:Trigger"), c.entries);
        Destroy(parent);
        Destroy(&body->Owner());
        world.Step();
    }
}

TEST_F(TriggerContactTest, ShapeRebuiltByAScaleChangeKeepsOrEndsTheContact) {
    SceneObject* parent = SceneObject::Create("Parent");
    parent->GetTransform().SetLocalScale({100, 100, 1});
    Box("Trigger", {0, 0}, {1, 1}, true, parent);
    auto* recorder = Box("Body", {40, 0}, {2, 2}, false)->Owner().AddComponent<ContactRecorder>();
    world.Step(2);
    ASSERT_EQ(recorder->Count("enter:"), 1);

    parent->GetTransform().SetLocalScale({90, 90, 1});  // still reaches the body
    world.Step(2);
    EXPECT_EQ(recorder->Count("enter:"), 1);
    EXPECT_EQ(recorder->Count("exit:"), 0);
    EXPECT_EQ(recorder->Count("stay:"), 3);

    parent->GetTransform().SetLocalScale({10, 10, 1});  // no longer does
    world.Step(2);
    EXPECT_EQ(recorder->Count("exit:"), 1);
    EXPECT_EQ(recorder->Count("enter:"), 1);
}

TEST_F(TriggerContactTest, ColliderDisabledOrObjectDeactivatedWhileTouchingEndsWithAnExit) {
    BoxCollider2D* sensor = Box("Sensor", {0, 0}, {2, 2}, true);
    auto* sensorSide = sensor->Owner().AddComponent<ContactRecorder>();
    BoxCollider2D* body = Box("Body", {0.5f, 0}, {1, 1}, false);
    auto* bodySide = body->Owner().AddComponent<ContactRecorder>();
    world.Step(2);

    sensor->SetEnabled(false);
    world.Step(2);
    EXPECT_EQ(bodySide->Count("exit:Sensor"), 1);
    EXPECT_EQ(sensorSide->Count("exit:Body"), 1);  // its object is still active
    EXPECT_EQ(bodySide->calls.back(), "exit:Sensor");

    sensor->SetEnabled(true);
    world.Step(2);
    EXPECT_EQ(bodySide->Count("enter:Sensor"), 2);

    sensor->Owner().SetActive(false);
    world.Step(2);
    EXPECT_EQ(bodySide->Count("exit:Sensor"), 2);
    EXPECT_EQ(sensorSide->Count("exit:Body"), 1);  // inactive objects hear nothing
    EXPECT_EQ(Physics().BodyCount(), 1u);
}

TEST_F(TriggerContactTest, ObjectDestroyedWhileTouchingEndsSilently) {
    BoxCollider2D* sensor = Box("Sensor", {0, 0}, {2, 2}, true);
    auto* bodySide = Box("Body", {0.5f, 0}, {1, 1}, false)->Owner().AddComponent<ContactRecorder>();
    world.Step(2);
    Destroy(&sensor->Owner());
    world.Step(3);
    EXPECT_EQ(bodySide->Count("exit:"), 0);
    EXPECT_EQ(bodySide->Count("stay:Sensor"), 2);  // the second one in the frame that destroyed it
    EXPECT_EQ(Physics().TouchingTriggerPairs(), 0u);
    EXPECT_EQ(Physics().BodyCount(), 1u);
}

/// Destroys or disables colliders from inside its entry call-in.
class Wrecker : public Component {
public:
    bool destroyOwn = false;
    Collider2D* disableOther = nullptr;

protected:
    void OnTriggerEnter2D(Collider2D& other) override {
        if (destroyOwn) Destroy(&Owner());
        if (disableOther) disableOther->SetEnabled(false);
        (void)other;
    }
};

TEST_F(TriggerContactTest, CallInsMayRemoveCollidersOfTheSameStep) {
    // Two bodies enter one sensor in the same step. The sensor's object destroys itself at its
    // first entry, and each body disables the other one: the second entry of the step must be
    // skipped, not delivered with a removed collider.
    BoxCollider2D* sensor = Box("Sensor", {0, 0}, {4, 4}, true);
    sensor->Owner().AddComponent<Wrecker>()->destroyOwn = true;
    BoxCollider2D* first = Box("First", {-1, 0}, {1, 1}, false);
    BoxCollider2D* second = Box("Second", {1, 0}, {1, 1}, false);
    auto* firstSide = first->Owner().AddComponent<ContactRecorder>();
    auto* secondSide = second->Owner().AddComponent<ContactRecorder>();
    first->Owner().AddComponent<Wrecker>()->disableOther = second;
    second->Owner().AddComponent<Wrecker>()->disableOther = first;
    const Ref<Collider2D> sensorRef(sensor);
    world.Step(3);
    EXPECT_EQ(firstSide->Count("enter:") + secondSide->Count("enter:"), 1);
    EXPECT_EQ(firstSide->Count("exit:") + secondSide->Count("exit:"), 0);
    EXPECT_FALSE(sensorRef);
    EXPECT_EQ(Physics().TouchingTriggerPairs(), 0u);
}

TEST_F(TriggerContactTest, ExceptionInACallInIsLoggedAndTheOthersStillRun) {
    BoxCollider2D* sensor = Box("Sensor", {0, 0}, {2, 2}, true);
    sensor->Owner().AddComponent<Thrower>();
    auto* sensorSide = sensor->Owner().AddComponent<ContactRecorder>();
    auto* bodySide = Box("Body", {0.5f, 0}, {1, 1}, false)->Owner().AddComponent<ContactRecorder>();
    world.Step(2);
    EXPECT_TRUE(world.HasLine("Error in trigger entry of Sensor (Thrower): landing went wrong"));
    EXPECT_EQ(sensorSide->Count("enter:Body"), 1);
    EXPECT_EQ(bodySide->Count("enter:Sensor"), 1);
}

}  // namespace
}  // namespace Stage::Physics2DTest
