// The 3D contact helpers: RoleTrigger's relay of trigger entries, the trigger a CharacterMove
// brings along, and the handler bases fed by a real 3D world.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/testing/TestWorld.h"
#include "framework/ai/BaseCollision.h"
#include "framework/ai/BaseTrigger.h"
#include "framework/ai/CharacterMove.h"
#include "framework/ai/RoleTrigger.h"

namespace {

using Stage::SceneObject;
using Stage::Vec3;
using TrellEngine::Character::CharacterMove;
using TrellEngine::Character::RoleTrigger;

SceneObject* Box(const std::string& name, Vec3 at, Vec3 size = {1, 1, 1}, bool trigger = false) {
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform().SetPosition(at);
    auto* box = object->AddComponent<Stage::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return object;
}

/// The names of the objects an action was called with, in order.
std::function<void(SceneObject&)> Record(std::vector<std::string>& names) {
    return [&names](SceneObject& other) { names.push_back(other.Name()); };
}

TEST(RoleTriggerTest, RelaysEachEntryOnceWithTheOtherObjectAndIgnoresStayAndExit) {
    Stage::TestWorld world;
    SceneObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    SceneObject* visitor = Box("Visitor", {5, 0, 0});
    std::vector<std::string> zoneHeard, visitorHeard;
    zone->AddComponent<RoleTrigger>()->TriggerAction = Record(zoneHeard);
    // The solid side hears its entries into the trigger too.
    visitor->AddComponent<RoleTrigger>()->TriggerAction = Record(visitorHeard);
    SceneObject* bystander = Box("Bystander", {0, 0, 0});
    bystander->AddComponent<RoleTrigger>();  // no action: entries are dropped

    world.Step(2);
    EXPECT_EQ(zoneHeard, std::vector<std::string>{"Bystander"});
    visitor->GetTransform().SetPosition({0.5f, 0, 0});
    world.Step(5);  // entry, then stays
    visitor->GetTransform().SetPosition({5, 0, 0});
    world.Step(2);  // exit
    visitor->GetTransform().SetPosition({0, 0.5f, 0});
    world.Step(2);  // a second visit is a second entry
    EXPECT_EQ(zoneHeard, (std::vector<std::string>{"Bystander", "Visitor", "Visitor"}));
    EXPECT_EQ(visitorHeard, (std::vector<std::string>{"Zone", "Zone"}));
}

TEST(RoleTriggerTest, AnActionMayDestroyTheOtherObjectAndClearItself) {
    Stage::TestWorld world;
    const Stage::Ref<SceneObject> pickup = Box("Pickup", {0, 0, 0}, {1, 1, 1}, true);
    SceneObject* walker = Box("Walker", {5, 0, 0});
    auto* trigger = walker->AddComponent<RoleTrigger>();
    auto taken = std::make_shared<std::vector<std::string>>();
    trigger->TriggerAction = [trigger, taken](SceneObject& other) {
        trigger->TriggerAction = nullptr;  // one pickup only
        Stage::Destroy(&other);
        taken->push_back(other.Name());  // still alive until the frame ends
    };
    walker->GetTransform().SetPosition({0, 0, 0});
    world.Step(3);
    EXPECT_EQ(*taken, std::vector<std::string>{"Pickup"});
    EXPECT_FALSE(trigger->TriggerAction);
    EXPECT_FALSE(pickup);
}

TEST(CharacterMoveTest, BringsARoleTriggerThatHearsWhatTheWalkerRunsInto) {
    Stage::TestWorld world;  // 60 frames a second
    SceneObject* goal = Box("Goal", {0, 0, 4}, {1, 1, 1}, true);
    SceneObject* walker = Box("Walker", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    auto* move = walker->AddComponent<CharacterMove>();
    ASSERT_TRUE(move->Trigger);
    EXPECT_EQ(move->Trigger.Get(), walker->Get<RoleTrigger>());
    std::vector<std::string> heard;
    move->Trigger->TriggerAction = Record(heard);
    move->TrTarget = &goal->GetTransform();
    move->Speed = 6;

    world.Step(20);  // 2 units: the boxes are still 1.25 apart
    EXPECT_TRUE(heard.empty());
    world.Step(20);
    EXPECT_EQ(heard, std::vector<std::string>{"Goal"});

    // On an object that is not yet active, the trigger comes with the first activation.
    SceneObject* sleeper = SceneObject::CreateInactive("Sleeper");
    auto* late = sleeper->AddComponent<CharacterMove>();
    EXPECT_FALSE(late->Trigger);
    sleeper->SetActive(true);
    EXPECT_EQ(late->Trigger.Get(), sleeper->Get<RoleTrigger>());
    Stage::Destroy(late->Trigger.Get());
    world.Step();
    EXPECT_FALSE(late->Trigger);
}

// A mend: the walker heads from where it stands to the target, in world axes. Heading along the
// target's position as seen from the world's origin, in the walker's own axes, would walk a
// walker that stands beside its target away from it.
TEST(CharacterMoveTest, HeadsFromItselfToTheTargetWhereverBothStand) {
    Stage::TestWorld world;  // 60 frames a second
    SceneObject* goal = SceneObject::Create("Goal");
    goal->GetTransform().SetPosition({10, 0, 5});
    SceneObject* walker = SceneObject::Create("Walker");
    walker->GetTransform().SetPosition({10, 0, 0});
    walker->GetTransform().SetEuler({0, 90, 0});  // its own axes turned: no matter
    auto* move = walker->AddComponent<CharacterMove>();
    move->TrTarget = &goal->GetTransform();
    move->Speed = 3;
    world.Step(60);  // one second: 3 units straight along +z
    EXPECT_NEAR(walker->GetTransform().Position().x, 10, 1e-3);
    EXPECT_NEAR(walker->GetTransform().Position().z, 3, 1e-3);
    world.Step(60);  // it stops on the target instead of stepping past it
    EXPECT_NEAR(walker->GetTransform().Position().z, 5, 1e-3);
}

// Each base relays only what its subclass overrides; the rest stay silent.
struct EntryOnly : TrellEngine::BaseTrigger {
    std::vector<std::string> calls;
    void OnTriggerEnter(Stage::Collider& other) override { calls.push_back("enter " + other.Owner().Name()); }
};

struct Landing : TrellEngine::BaseCollision {
    std::vector<std::string> calls;
    float normalY = 0;
    void OnCollisionEnter(const Stage::Collision& c) override {
        calls.push_back("enter " + c.collider->Owner().Name());
        if (!c.contacts.empty()) normalY = c.contacts.front().normal.y;
    }
    void OnCollisionExit(const Stage::Collision& c) override {
        calls.push_back("exit " + c.collider->Owner().Name());
    }
};

TEST(ContactBasesTest, SubclassesHearOnlyTheHandlersTheyOverride) {
    Stage::TestWorld world;
    Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    SceneObject* crate = Box("Crate", {0, 2, 0});
    crate->AddComponent<Stage::Rigidbody>();
    auto* landing = crate->AddComponent<Landing>();
    Box("Mist", {0, 1, 0}, {4, 1, 4}, true);  // the crate falls through it on the way down
    auto* entry = crate->AddComponent<EntryOnly>();

    world.StepSeconds(2);  // falls, lands, rests
    EXPECT_EQ(landing->calls, std::vector<std::string>{"enter Floor"});
    EXPECT_GT(landing->normalY, 0.9f);  // seen from the crate: away from the floor
    EXPECT_EQ(entry->calls, std::vector<std::string>{"enter Mist"});
    crate->GetTransform().SetPosition({0, 5, 0});
    world.Step(2);
    EXPECT_EQ(landing->calls, (std::vector<std::string>{"enter Floor", "exit Floor"}));
}

}  // namespace
