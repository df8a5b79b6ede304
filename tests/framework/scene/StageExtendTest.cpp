/*
 * Exercises the helpers that create, place, find, hide and remove scene objects, and two plain
 * functions for colours and angles. The scene tests share a fixture that holds a world and a root
 * object. Several of them look at the state both right after a call and after a stepped frame,
 * because destruction takes effect only when the frame ends. The tests also pin which helpers
 * raise a typed error on null or a miss and which give a plain answer.
 */
#include "framework/scene/StageExtend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/testing/TestWorld.h"

namespace SceneTesting {
// Lives in a named namespace so that the tests can tell its simple name, "Marker", from its
// qualified one.
class Marker : public Stage::Component {};
}  // namespace SceneTesting

namespace {

using Stage::SceneObject;
using Stage::Transform;
using Stage::Vec3;
using TrellEngine::StageExtend;

// Positions and angles pass through floating-point rotation arithmetic, so they are compared with
// a small tolerance per axis.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class StageExtendTest : public ::testing::Test {
protected:
    Stage::TestWorld world;
    // Declared after world, so that an engine exists when Create runs.
    SceneObject* root = SceneObject::Create("root");
};

TEST_F(StageExtendTest, CreatedChildrenSitAtTheParentWithNoWorldRotationAndUnitScale) {
    Transform& parent = root->GetTransform();
    parent.SetPosition({10, 20, 0});
    parent.SetEuler({0, 0, 45});
    parent.SetLocalScale({2, 3, 1});

    // Position and scale are reset locally but rotation in world space: the child sits at the
    // parent's (10, 20, 0) with a local scale of one, yet does not take on the 45 degree turn.
    SceneObject* child = StageExtend::CreateLocalEmptyChild(root, "Child");
    EXPECT_EQ(child->Name(), "Child");
    EXPECT_EQ(child->Parent(), root);
    EXPECT_TRUE(child->ActiveSelf());
    ExpectNear(child->GetTransform().LocalPosition(), {0, 0, 0});
    ExpectNear(child->GetTransform().Position(), {10, 20, 0});
    ExpectNear(child->GetTransform().Euler(), {0, 0, 0});
    EXPECT_EQ(child->GetTransform().LocalScale(), Vec3::One());

    SceneTesting::Marker* marker = StageExtend::AddChildComponent<SceneTesting::Marker>(root);
    // The new child is named after the component type, without its namespace.
    EXPECT_EQ(marker->Owner().Name(), "Marker");
    EXPECT_EQ(marker->Owner().Parent(), root);
    ExpectNear(marker->GetTransform().Position(), {10, 20, 0});
}

TEST_F(StageExtendTest, TransformAdapterResetsAMovedChildAndNeedsAParent) {
    SceneObject* child = SceneObject::Create("child", root);
    child->GetTransform().SetLocalPosition({1, 2, 3});
    child->GetTransform().SetLocalEuler({0, 0, 30});
    child->GetTransform().SetLocalScale({4, 4, 4});
    // Turning the parent last leaves the child at 30 + 90 = 120 degrees in the world, so the
    // adapter has a real angle to clear.
    root->GetTransform().SetEuler({0, 0, 90});

    StageExtend::TransformAdapter(child);
    ExpectNear(child->GetTransform().LocalPosition(), {0, 0, 0});
    ExpectNear(child->GetTransform().Euler(), {0, 0, 0});
    EXPECT_EQ(child->GetTransform().LocalScale(), Vec3::One());

    // root has no parent to be placed against, so the call throws instead of resetting it.
    EXPECT_THROW(StageExtend::TransformAdapter(root), Stage::NullReferenceError);
    EXPECT_THROW(StageExtend::CreateLocalEmptyChild(nullptr, "x"), Stage::NullReferenceError);
}

TEST_F(StageExtendTest, GetChildByNameMatchesDirectChildrenBeforeSearchingSubtreesInOrder) {
    // root: A[P[Deep], Grand], B[Grand, Deep], Direct(inactive) — names repeat on purpose.
    SceneObject* a = SceneObject::Create("A", root);
    SceneObject* p = SceneObject::Create("P", a);
    SceneObject* deepInA = SceneObject::Create("Deep", p);
    SceneObject* grandInA = SceneObject::Create("Grand", a);
    SceneObject* b = SceneObject::Create("B", root);
    SceneObject::Create("Grand", b);
    SceneObject::Create("Deep", b);
    SceneObject* direct = SceneObject::Create("Direct", root);
    SceneObject::Create("Direct", a);
    direct->SetActive(false);

    Transform& tr = root->GetTransform();
    // The direct children are all compared before a subtree is entered, so the last child of root
    // wins over the one inside A. Being inactive does not hide it from the search.
    EXPECT_EQ(StageExtend::GetChildByName(&tr, "Direct"), &direct->GetTransform());   // beats A's child
    EXPECT_EQ(StageExtend::GetChildByName(&tr, "Grand"), &grandInA->GetTransform());  // lower-indexed subtree
    // This case rules out a breadth-first search: the Deep under B is one level nearer to root,
    // but A's subtree is searched to the bottom first.
    EXPECT_EQ(StageExtend::GetChildByName(&tr, "Deep"), &deepInA->GetTransform());    // A's subtree before B
    EXPECT_EQ(StageExtend::GetChildByName(&tr, "deep"), nullptr);                     // case counts
    EXPECT_EQ(StageExtend::GetChildByName(&tr, "root"), nullptr);                     // itself excluded
    EXPECT_EQ(StageExtend::GetChildByName(&tr, "Missing"), nullptr);

    EXPECT_EQ(StageExtend::GetChildByName(root, "P"), p);
    // The overload for scene objects throws on a miss where the one for transforms returns null,
    // so a caller cannot swap one for the other without changing its error handling.
    EXPECT_THROW(StageExtend::GetChildByName(root, "Missing"), Stage::NullReferenceError);
    // The cast selects the transform overload; a bare nullptr would fit both pointer types.
    EXPECT_THROW(StageExtend::GetChildByName(static_cast<Transform*>(nullptr), "A"),
                 Stage::NullReferenceError);
}

TEST_F(StageExtendTest, HideAllChildDeactivatesDirectChildrenOnly) {
    SceneObject* a = SceneObject::Create("A", root);
    SceneObject* b = SceneObject::Create("B", root);
    SceneObject* grand = SceneObject::Create("Grand", a);
    StageExtend::HideAllChild(&root->GetTransform());
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    // Grand keeps its own flag and is hidden only through A, so showing A again would show it too.
    EXPECT_TRUE(grand->ActiveSelf());
    EXPECT_FALSE(grand->ActiveInHierarchy());
    EXPECT_TRUE(root->ActiveSelf());
}

TEST_F(StageExtendTest, ClearAllChildDeactivatesAtOnceAndRemovesAtTheEndOfTheFrame) {
    // Handles are used instead of raw pointers because they can still be asked about an object
    // after it has been destroyed.
    std::vector<Stage::Ref<SceneObject>> children;
    for (const char* name : {"A", "B", "C"}) children.emplace_back(SceneObject::Create(name, root));
    SceneObject::Create("Grand", children[0].Get());

    StageExtend::ClearAllChild(root);
    // Until the frame ends the old children stay attached and readable. Code that refills root in
    // the same frame therefore sees these three in ChildCount beside the new ones.
    EXPECT_EQ(root->ChildCount(), 3u);
    for (const auto& child : children) {
        ASSERT_TRUE(child.IsLive());
        EXPECT_FALSE(child->ActiveSelf());
        EXPECT_TRUE(child->IsMarkedForDestruction());
    }
    world.Step(1);
    EXPECT_EQ(root->ChildCount(), 0u);
    for (const auto& child : children) EXPECT_FALSE(child.IsLive());
    EXPECT_TRUE(root->ActiveSelf());
}

TEST_F(StageExtendTest, IsExistComponentByTypeAndByTypeName) {
    root->AddComponent<SceneTesting::Marker>();
    SceneObject* bare = SceneObject::Create("bare");
    Transform* tr = &root->GetTransform();

    EXPECT_TRUE(StageExtend::IsExistComponent<SceneTesting::Marker>(root));
    EXPECT_TRUE(StageExtend::IsExistComponent<SceneTesting::Marker>(tr));
    EXPECT_FALSE(StageExtend::IsExistComponent<SceneTesting::Marker>(bare));
    EXPECT_TRUE(StageExtend::IsExistComponent(root, "Marker"));
    EXPECT_TRUE(StageExtend::IsExistComponent(tr, "Marker"));
    // The transform counts as a component here, so even an object with nothing added to it has one
    // by name.
    EXPECT_TRUE(StageExtend::IsExistComponent(bare, "Transform"));
    EXPECT_FALSE(StageExtend::IsExistComponent(bare, "Marker"));
    EXPECT_FALSE(StageExtend::IsExistComponent(root, "SceneTesting::Marker"));  // simple names only
    EXPECT_THROW(StageExtend::IsExistComponent(static_cast<SceneObject*>(nullptr), "Marker"),
                 Stage::NullReferenceError);
}

TEST_F(StageExtendTest, IsNullHoldsForNullAndForObjectsGoneAtTheEndOfTheFrame) {
    EXPECT_TRUE(StageExtend::IsNull(nullptr));
    EXPECT_FALSE(StageExtend::IsNull(root));
    // After the step the raw root pointer dangles; only the handle can still be checked.
    const Stage::Ref<SceneObject> handle = root;
    Stage::Destroy(root);
    EXPECT_FALSE(StageExtend::IsNull(handle));  // still readable in this frame
    world.Step(1);
    EXPECT_TRUE(StageExtend::IsNull(handle));
}

TEST_F(StageExtendTest, GetNearestSkipsItselfAndTheDestroyedKeepsTiesAndHonoursTheLimit) {
    // Makes a parentless object at p. Measured from self at (1, 1, 0), gone lies 0.5 away, first
    // and tie 3, and far 5.
    auto at = [&](const char* name, Vec3 p) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform().SetPosition(p);
        return &o->GetTransform();
    };
    Transform* self = at("self", {1, 1, 0});
    Transform* gone = at("gone", {1, 1.5f, 0});
    Transform* far = at("far", {6, 1, 0});
    Transform* first = at("first", {4, 1, 0});
    Transform* tie = at("tie", {1, 4, 0});
    // The entries to be skipped come first. If gone were still counted it would win with 0.5, and
    // first stands before tie so that the earlier of two equal distances is the one expected.
    const std::vector<Stage::Ref<Transform>> list{self, gone, nullptr, far, first, tie};
    // Destroying the owner and stepping a frame turns the handle already in the list into a dead
    // one.
    Stage::Destroy(&gone->Owner());
    world.Step(1);

    EXPECT_EQ(StageExtend::GetNearest(self, list, 100), first);
    EXPECT_EQ(StageExtend::GetNearest(self, list, 3), first);  // exactly at the limit still counts
    EXPECT_EQ(StageExtend::GetNearest(self, list, 2.9f), nullptr);
    EXPECT_EQ(StageExtend::GetNearest(self, {self, nullptr}, 100), nullptr);
    EXPECT_EQ(StageExtend::GetNearest(self, {}, 100), nullptr);
}

struct ColorCase {
    const char* text;
    Stage::Color expected;
};

class ConvertToColorTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ConvertToColorTest, ReadsRedGreenBlueAndIgnoresAnAlphaByte) {
    const Stage::Color c = StageExtend::ConvertToColor(GetParam().text);
    EXPECT_FLOAT_EQ(c.r, GetParam().expected.r);
    EXPECT_FLOAT_EQ(c.g, GetParam().expected.g);
    EXPECT_FLOAT_EQ(c.b, GetParam().expected.b);
    // Alpha stays at one even for "80FF8000", whose leading byte would otherwise give about 0.5.
    EXPECT_EQ(c.a, 1.0f);
}

// Hex 80 is 128, and a channel is its byte divided by 255.
constexpr Stage::Color kOrange{1, 128 / 255.0f, 0, 1};
// The text is read as one hex number whose low 24 bits are the colour: FF8000 gives red 255, green
// 128 and blue 0. Higher bits are dropped, leading zeros do not count towards the size limit, and
// a short text such as "0" fills only the low end. Blanks around the text and letter case make no
// difference.
INSTANTIATE_TEST_SUITE_P(
    Texts, ConvertToColorTest,
    ::testing::Values(ColorCase{"FF8000", kOrange}, ColorCase{"80FF8000", kOrange},
                      ColorCase{"ff8000", kOrange}, ColorCase{" \tFF8000\n", kOrange},
                      ColorCase{"00000000FF8000", kOrange}, ColorCase{"0", Stage::Color::Black()},
                      ColorCase{"1a2B3c", {0x1a / 255.0f, 0x2b / 255.0f, 0x3c / 255.0f, 1}}));

TEST(ConvertToColorErrors, NonHexTextIsAFormatErrorAndMoreThan32BitsAnOverflow) {
    // Blanks are accepted around the digits but not between them, and a text of blanks alone has
    // no digits to read.
    for (const char* text : {"", "   ", "#FF8000", "0xFF8000", "FF 8000", "FF800G", "-FF", "+FF"})
        EXPECT_THROW(StageExtend::ConvertToColor(text), Stage::FormatError) << '"' << text << '"';
    // Hex 100000000 is 2^32, the first value that no longer fits, and the blanks around it do not
    // turn the overflow into a format error.
    for (const char* text : {"1FFFFFFFF", "FFFFFFFFFF", " 100000000 "})
        EXPECT_THROW(StageExtend::ConvertToColor(text), Stage::OverflowError) << '"' << text << '"';
    // This is 2^32 - 1, the largest value accepted.
    EXPECT_NO_THROW(StageExtend::ConvertToColor("FFFFFFFF"));
}

TEST(Angle360Test, GivesDegreesWithinZeroTo360) {
    struct Case {
        float a, b, expected;
    };
    // The angle is 0 at (0, 1) and grows towards (1, 0) at 90, as atan2(a, b) in degrees would.
    // Negative results move up by a full turn: (-1, 1) gives -45 + 360 = 315.
    for (const Case& c : {Case{0, 1, 0}, Case{1, 0, 90}, Case{0, -1, 180}, Case{-1, 0, 270}, Case{-1, 1, 315},
                          Case{-1e-8f, 1, 0}}) {
        const float angle = StageExtend::Angle360({5, 5, 5}, c.a, c.b);
        EXPECT_NEAR(angle, c.expected, 1e-3f) << c.a << "," << c.b;
        EXPECT_GE(angle, 0.0f);
        // The upper bound is exclusive, which the -1e-8 case puts to the test: its raw angle is a
        // tiny negative number, and adding 360 to it in float rounds to exactly 360, so the result
        // has to come back as 0.
        EXPECT_LT(angle, 360.0f);
    }
}

}  // namespace
