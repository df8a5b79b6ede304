// Placement, re-parenting, sibling order and the type look-ups.
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/TestWorld.h"

namespace Stage {
namespace {

// Builds small trees of objects in a fresh TestWorld and checks what each change to the tree does
// to transforms, child order, look-ups and lifetime. World and local placement are compared
// through a helper with a tolerance of 1e-4, since composing rotations leaves rounding errors.
// Child order and look-up results are compared exactly, by pointer.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

class Marker : public Component {};
class Other : public Component {};

TEST(Hierarchy, WorldPlacementComposesParentScaleRotationAndPosition) {
    TestWorld world;
    auto* parent = SceneObject::Create("P");
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    parent->GetTransform().SetLocalScale({2, 2, 2});
    parent->GetTransform().SetLocalEuler({0, 0, 90});
    auto* child = SceneObject::Create("C", parent);
    child->GetTransform().SetLocalPosition({1, 0, 0});
    // Scale, then rotation, then position: (1,0,0) doubles to (2,0,0), turns 90 degrees about z to
    // (0,2,0), and moves by (10,0,0).
    ExpectNear(child->GetTransform().Position(), {10, 2, 0});
    child->GetTransform().SetPosition({10, 0, 0});
    ExpectNear(child->GetTransform().LocalPosition(), {0, 0, 0});
    ExpectNear(child->GetTransform().LossyScale(), {2, 2, 2});
}

TEST(Hierarchy, ReparentingKeepsTheWorldPlacementUnlessAskedNotTo) {
    TestWorld world;
    auto* a = SceneObject::Create("A");
    a->GetTransform().SetLocalPosition({100, 50, 0});
    a->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    auto* b = SceneObject::Create("B");
    b->GetTransform().SetLocalPosition({20, 10, 0});
    b->SetParent(a);
    ExpectNear(b->GetTransform().Position(), {20, 10, 0});
    // The local values make up for the parent: (20 - 100) / 0.5 = -160 and (10 - 50) / 0.5 = -80.
    ExpectNear(b->GetTransform().LocalPosition(), {-160, -80, 0});
    ExpectNear(b->GetTransform().LossyScale(), {1, 1, 1});
    // With false the local position stays as it is, so (-160,-80,0) becomes the world position
    // once there is no parent.
    b->SetParent(nullptr, false);
    ExpectNear(b->GetTransform().Position(), {-160, -80, 0});
    EXPECT_THROW(a->SetParent(a), InvalidOperationError);
}

TEST(Hierarchy, SiblingOrderMovesAndClamps) {
    TestWorld world;
    auto* root = SceneObject::Create("Root");
    auto* c0 = SceneObject::Create("0", root);
    auto* c1 = SceneObject::Create("1", root);
    auto* c2 = SceneObject::Create("2", root);
    // An index past the end means last: the order becomes 1, 2, 0.
    c0->SetSiblingIndex(99);
    EXPECT_EQ(root->Child(0), c1);
    EXPECT_EQ(root->Child(2), c0);
    c2->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(root->Child(0), c2);
    EXPECT_EQ(c0->SiblingIndex(), 2u);
}

TEST(Hierarchy, TypeLookUpsHonourActivity) {
    TestWorld world;
    auto* root = SceneObject::Create("Root");
    auto* hidden = SceneObject::Create("Hidden", root);
    hidden->AddComponent<Marker>();
    // The hidden object is the earlier sibling, so a look-up that ignored activity would return
    // its marker first.
    hidden->SetActive(false);
    auto* shown = SceneObject::Create("Shown", root);
    auto* marker = shown->AddComponent<Marker>();
    EXPECT_EQ(root->GetInDescendants<Marker>(), marker);
    EXPECT_EQ(root->GetAllInDescendants<Marker>().size(), 1u);
    EXPECT_EQ(root->GetAllInDescendants<Marker>(true).size(), 2u);
    EXPECT_EQ(root->Get<Marker>(), nullptr);
    EXPECT_EQ(world.GetEngine().FindFirst<Marker>(), marker);
    EXPECT_EQ(world.GetEngine().FindAll<Marker>(true).size(), 2u);
    EXPECT_EQ(world.GetEngine().FindFirst<Other>(), nullptr);
}

TEST(Hierarchy, PersistentObjectsSurviveASingleSceneChange) {
    TestWorld world;
    auto* kept = SceneObject::Create("Kept");
    kept->KeepAcrossSceneLoads();
    Ref<SceneObject> keptRef(kept);
    Ref<SceneObject> goneRef(SceneObject::Create("Gone"));
    // No frame is stepped after this, so the old scene's objects must already be gone when
    // CreateScene returns.
    world.GetEngine().CreateScene("next");
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(goneRef);
    EXPECT_EQ(world.GetEngine().ActiveScene().Name(), "next");
    EXPECT_TRUE(kept->GetScene()->IsPersistent());
}

}  // namespace
}  // namespace Stage
