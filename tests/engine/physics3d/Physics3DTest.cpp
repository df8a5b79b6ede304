// The 3D world: falling bodies and their collisions, triggers queued after the step, ray casts,
// box colliders fitted to meshes, the character controller and the pointer over colliders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/physics3d/PhysicsWorld3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"

namespace Stage {
namespace {

// Runs small scenes in a TestWorld and checks what the 3D physics reports against what a recorder
// component heard. ContactLog turns call-ins into an ordered list of strings and keeps collision
// and controller hit data for closer checks. States that last over many steps are collapsed, so an
// expected sequence does not depend on the number of steps run. Each scene is built first, then
// the world is stepped or a query is made, and only then are the log and the positions read.
struct ContactLog : Component {
    std::vector<std::string> calls;
    // Filled on entry only, so the front element describes the first impact and not the later
    // resting contact.
    std::vector<Collision> collisions;
    std::vector<ControllerHit> hits;
    void OnTriggerEnter(Collider& o) override { calls.push_back("trigger enter " + o.Owner().Name()); }
    void OnTriggerStay(Collider& o) override { Last("trigger stay " + o.Owner().Name()); }
    void OnTriggerExit(Collider& o) override { calls.push_back("trigger exit " + o.Owner().Name()); }
    void OnCollisionEnter(const Collision& c) override {
        calls.push_back("collision enter " + c.collider->Owner().Name());
        collisions.push_back(c);
    }
    void OnCollisionStay(const Collision& c) override {
        Last("collision stay " + c.collider->Owner().Name());
    }
    void OnCollisionExit(const Collision& c) override {
        calls.push_back("collision exit " + c.collider->Owner().Name());
    }
    void OnControllerHit(const ControllerHit& h) override { hits.push_back(h); }
    void OnColliderPointerEnter() override { calls.push_back("enter"); }
    void OnColliderPointerOver() override { Last("over"); }
    void OnColliderPointerExit() override { calls.push_back("exit"); }
    void OnColliderPointerDown() override { calls.push_back("down"); }
    void OnColliderPointerUp() override { calls.push_back("up"); }
    void OnColliderPointerDrag() override { Last("drag"); }
    /// Repeated calls are logged once, so the log reads as a sequence of changes.
    void Last(const std::string& call) {
        // Only the latest entry is compared: "drag", "drag" leaves one entry, while "over",
        // "drag", "over" keeps all three. The empty test must come first, because back() on an
        // empty vector is undefined.
        if (calls.empty() || calls.back() != call) calls.push_back(call);
    }
};

class Physics3DTest : public ::testing::Test {
protected:
    // `at` is the centre and `size` the full edge lengths. The object gets no rigid body; a test
    // that needs one adds it through Owner().
    BoxCollider* Box(const std::string& name, Vec3 at, Vec3 size = {1, 1, 1}) {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform().SetPosition(at);
        auto* box = object->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }
    static ContactLog* Log(Component* c) { return c->Owner().AddComponent<ContactLog>(); }
    PhysicsWorld3D& Physics() { return world.GetEngine().Module<PhysicsWorld3D>(); }

    TestWorld world;
};

TEST_F(Physics3DTest, ADynamicBoxFallsRestsOnTheFloorAndReportsTheCollisionOnce) {
    // Height 1 centred at -0.5 puts the top face at y = 0, so the unit crate comes to rest with
    // its centre at 0.5.
    Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    BoxCollider* crate = Box("Crate", {0, 2, 0});
    crate->Owner().AddComponent<Rigidbody>();
    ContactLog* log = Log(crate);
    world.StepSeconds(2);
    EXPECT_NEAR(crate->GetTransform().Position().y, 0.5f, 0.05f);
    // The exact list also rules out a bounce that breaks contact, which would add an exit and a
    // second entry.
    EXPECT_EQ(log->calls, (std::vector<std::string>{"collision enter Floor", "collision stay Floor"}));
    ASSERT_FALSE(log->collisions.front().contacts.empty());
    EXPECT_GT(log->collisions.front().contacts.front().normal.y, 0.9f);  // away from the floor
    EXPECT_LT(log->collisions.front().relativeVelocity.y, -1.0f);        // it was falling
    crate->GetTransform().SetPosition({0, 5, 0});
    // Two steps are enough to notice the lost contact but too few for the crate to fall back, so
    // the exit stays the last entry.
    world.Step(2);
    EXPECT_EQ(log->calls.back(), "collision exit Floor");
}

TEST_F(Physics3DTest, TriggersReportEntryStayAndExitToBothSidesAfterTheStep) {
    // The zone spans -1 to 1 on x. The visitor spans 4.5 to 5.5 at x = 5, clear of it, and 0 to 1
    // at x = 0.5, inside it.
    BoxCollider* zone = Box("Zone", {0, 0, 0}, {2, 2, 2});
    zone->SetIsTrigger(true);
    BoxCollider* visitor = Box("Visitor", {5, 0, 0});
    ContactLog* zoneLog = Log(zone);
    ContactLog* visitorLog = Log(visitor);
    world.Step(3);
    EXPECT_TRUE(zoneLog->calls.empty());
    visitor->GetTransform().SetPosition({0.5f, 0, 0});  // moved by code, no rigid body
    world.Step(3);
    visitor->GetTransform().SetPosition({5, 0, 0});
    world.Step(2);
    const std::vector<std::string> expected{"trigger enter Visitor", "trigger stay Visitor",
                                            "trigger exit Visitor"};
    EXPECT_EQ(zoneLog->calls, expected);
    EXPECT_EQ(visitorLog->calls.front(), "trigger enter Zone");

    // A collider that leaves the world ends its pairs: disabled, both sides hear the exit;
    // destroyed, nobody calls into it.
    visitor->GetTransform().SetPosition({0, 0, 0});
    world.Step(2);
    visitor->SetEnabled(false);
    world.Step(2);
    EXPECT_EQ(zoneLog->calls.back(), "trigger exit Visitor");
    visitor->SetEnabled(true);
    // Enabling the collider while it overlaps starts a new pair, so the log ends with an entry
    // followed by a stay.
    world.Step(2);
    // The visitor's recorder goes with its object, so only zoneLog may be read from here on. Its
    // last entry remaining a stay shows that no exit was sent.
    Destroy(&visitor->Owner());
    world.Step(3);
    EXPECT_EQ(zoneLog->calls.back(), "trigger stay Visitor");
    EXPECT_EQ(Physics().TouchingPairs(), 0u);
}

TEST_F(Physics3DTest, RaysFindTheNearestOrEveryHitWithinTheirLengthOnTheirLayers) {
    Box("Near", {0, 0, 5});
    BoxCollider* far = Box("Far", {0, 0, 10});
    far->Owner().SetLayer(8);
    Box("Ignored", {0, 0, 7})->Owner().SetLayer(Layers::IgnoreRaycast);
    const Ray ray{{0, 0, 0}, {0, 0, 2}};  // not unit length: the cast normalises it
    RaycastHit hit;
    ASSERT_TRUE(Physics().Raycast(ray, 100, hit));
    EXPECT_EQ(hit.collider->Owner().Name(), "Near");
    // The near face is at 5 - 0.5 = 4.5. Measured in lengths of the unnormalised direction it
    // would be 2.25.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3);
    EXPECT_EQ(hit.GetTransform(), &hit.collider->GetTransform());

    const std::vector<RaycastHit> all = Physics().RaycastAll(ray, 100);
    ASSERT_EQ(all.size(), 2u);  // "Ignore Raycast" is left out by default
    EXPECT_EQ(all[1].collider->Owner().Name(), "Far");
    EXPECT_EQ(Physics().RaycastAll(ray, 100, Layers::Everything).size(), 3u);
    // The mask drops Near although it stands in front, so the ray passes through it and reaches
    // Far.
    ASSERT_TRUE(Physics().Raycast(ray, 100, hit, Layers::Mask(8)));
    EXPECT_EQ(hit.collider.Get(), far);
    EXPECT_FALSE(Physics().Raycast(ray, 4, hit));  // too short
    // `hit` still held Far from the cast before, so these checks show that a miss clears the
    // result.
    EXPECT_FALSE(hit.collider);
    EXPECT_EQ(hit.point, Vec3{});
}

TEST_F(Physics3DTest, ABoxColliderFitsTheMeshOfItsObjectUnlessSizedFirst) {
    SceneObject* object = SceneObject::Create("Pillar");
    // The mesh must be set before the collider is added, since the size is read straight
    // afterwards with no step in between.
    object->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::MakeBox({1, 4, 2}));
    auto* fitted = object->AddComponent<BoxCollider>();
    EXPECT_EQ(fitted->Size(), (Vec3{1, 4, 2}));
    SceneObject* bare = SceneObject::Create("Bare");
    EXPECT_EQ(bare->AddComponent<BoxCollider>()->Size(), Vec3::One());
}

TEST_F(Physics3DTest, TheControllerStopsAtWallsSlidesAlongThemAndSaysWhatItHit) {
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    BoxCollider* wall = Box("Wall", {0, 1, 3}, {10, 2, 1});
    Box("Ghost", {0, 1, 1.5f})->SetIsTrigger(true);  // triggers never stop it
    SceneObject* walker = SceneObject::Create("Walker");
    walker->GetTransform().SetPosition({0, 1.01f, 0});
    walker->AddComponent<BoxCollider>()->SetSize({0.8f, 1.8f, 0.8f});  // its own box never stops it
    auto* controller = walker->AddComponent<CharacterController>();
    ContactLog* log = Log(controller);
    world.Step();
    // The full move would end at z = 5, beyond the wall's 2.5 to 3.5, so testing the end position
    // alone would miss the wall. The new position is read without another step.
    const unsigned flags = controller->Move({1, 0, 5});  // into the wall at a slant
    const Vec3 p = walker->GetTransform().Position();
    EXPECT_NEAR(p.z, 2.0f, 0.05f);  // the wall's face at 2.5 minus the radius
    EXPECT_NEAR(p.x, 1.0f, 0.05f);  // the sideways part of the move survives
    EXPECT_TRUE(flags & CollisionSides);
    ASSERT_FALSE(log->hits.empty());
    // The wall being the first hit shows that neither Ghost, which stands nearer, nor the walker's
    // own box was reported before it.
    EXPECT_EQ(log->hits.front().collider.Get(), wall);
    EXPECT_NEAR(log->hits.front().normal.z, -1, 1e-3);
    // Asks for a whole unit down, but the walker started only 0.01 above its resting height, so
    // the floor cuts the move short at about y = 1.
    controller->Move({0, -1, 0});
    EXPECT_TRUE(controller->IsGrounded());
    EXPECT_NEAR(walker->GetTransform().Position().y, 1.0f, 0.05f);
}

TEST_F(Physics3DTest, ThePointerOverAColliderIsToldEnterOverDownDragUpAndExit) {
    auto* camera = SceneObject::Create("Main Camera")->AddComponent<Camera>();
    camera->SetOrthographic(false);
    ContactLog* log = Log(Box("Target", {0, 0, 5}));
    world.PointerMove({360, 640});  // the screen's centre, in front of the box
    world.Step();
    world.PointerDown({360, 640});
    world.PointerMove({300, 640});
    world.PointerMove({10, 1270});  // off the box, still dragging
    world.PointerUp({10, 1270});
    // The pressed collider keeps receiving the drag and the release after the pointer has left it,
    // while "over" stops at the exit. "over" appears twice because "down" came between.
    EXPECT_EQ(log->calls,
              (std::vector<std::string>{"enter", "over", "down", "over", "drag", "exit", "drag", "up"}));
}

}  // namespace
}  // namespace Stage
