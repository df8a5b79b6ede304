// Pointer and ray queries: layer selection, hits through a screen point, what a miss gives, the
// pointer over UI with mouse and touch; and the box-collider look-ups by name.
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/Camera.h"
#include "framework/scene/StageExtend.h"
#include "framework/scene/Utility.h"
#include "tests/engine/ui/UiTestKit.h"

namespace TrellEngine {
namespace {

using namespace Stage;

// With the flag set, the number is taken modulo 32 and becomes a single bit: 35 gives layer 3, so
// mask 8, and -1 wraps to layer 31. Without it the value is used as the mask unchanged, so -1
// selects all layers and 0 none.
TEST(UtilityTest, LayerSelectionTakesALayerNumberModulo32OrABitMask) {
    const struct {
        int layerMask;
        bool bOperation;
        std::uint32_t mask;
    } cases[] = {
        {0, true, 1u},           {3, true, 8u},        {35, true, 8u},           {31, true, 0x80000000u},
        {-1, true, 0x80000000u}, {0x30, false, 0x30u}, {-1, false, 0xffffffffu}, {0, false, 0u},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utility::LayerSelection(c.layerMask, c.bOperation), c.mask)
            << c.layerMask << " " << c.bOperation;
}

class UtilityRayTest : public ::testing::Test {
protected:
    UtilityRayTest() {
        camera = SceneObject::Create("Main Camera")->AddComponent<Camera>();
        camera->SetOrthographic(false);
        target = SceneObject::Create("Target");
        target->GetTransform().SetPosition({0, 0, 10});
        target->SetLayer(9);
        // A box of size 2 centred at z = 10 has its front face at z = 9, which is the hit depth
        // expected in the tests.
        target->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
    }
    // Declared first so that the world exists before the constructor body creates objects in it.
    TestWorld world;
    Camera* camera = nullptr;
    SceneObject* target = nullptr;
    const Vec3 centre{360, 640, 0};
};

TEST_F(UtilityRayTest, HitsThroughAScreenPointGiveTheCollidersTransformAndPoint) {
    EXPECT_EQ(Utility::GetRaycastHitTarget(camera, centre, 100), &target->GetTransform());
    const Vec3 point = Utility::GetRaycastHitPoint(camera, centre, 100);
    EXPECT_NEAR(point.z, 9, 1e-3);
    Vec3 out{5, 5, 5};
    // 9 with true means layer number 9, the target's layer. The call with 1 << 9 and false below
    // selects the same layer as a bit mask.
    EXPECT_TRUE(Utility::GetRaycastHitPoint(camera, centre, 100, out, 9, true));
    EXPECT_NEAR(out.z, 9, 1e-3);
    EXPECT_EQ(Utility::GetRaycastHitTarget(camera, centre, 100, 1 << 9, false), &target->GetTransform());
    world.PointerMove({360, 640});
    EXPECT_EQ(Utility::GetRaycastHitTargetByMousePoint(100), &target->GetTransform());
    // Here the layer comes before the distance. Read the other way round, 100 with true would mean
    // layer 4 and miss the target.
    EXPECT_NEAR(Utility::GetRaycastHitPointByMousePoint(9, 100, true).z, 9, 1e-3);
    const RaycastHit hit = Utility::GetRaycastHit(camera->ScreenPointToRay({360, 640}), 100);
    EXPECT_EQ(hit.GetTransform(), &target->GetTransform());
    // The ray meets the face turned towards the camera, so its normal points back along z.
    EXPECT_NEAR(hit.normal.z, -1, 1e-3);
}

TEST_F(UtilityRayTest, MissesGiveNullZeroFalseOrAnEmptyHit) {
    const Vec3 corner{5, 5, 0};
    EXPECT_EQ(Utility::GetRaycastHitTarget(camera, corner, 100), nullptr);
    EXPECT_EQ(Utility::GetRaycastHitTarget(nullptr, centre, 100), nullptr);
    // The front face is 9 units away, beyond the reach of 5.
    EXPECT_EQ(Utility::GetRaycastHitTarget(camera, centre, 5), nullptr);             // too short
    EXPECT_EQ(Utility::GetRaycastHitTarget(camera, centre, 100, 4, true), nullptr);  // another layer
    EXPECT_EQ(Utility::GetRaycastHitPoint(nullptr, centre, 100), Vec3{});
    Vec3 out{1, 2, 3};
    EXPECT_FALSE(Utility::GetRaycastHitPoint(camera, corner, 100, out));
    EXPECT_EQ(out, Vec3{});  // zeroed first
    RaycastHit hit;
    // A stale value, set to show that a miss resets the whole hit and doesn't just return false.
    hit.distance = 7;
    EXPECT_FALSE(Utility::GetRaycastHit(camera->ScreenPointToRay({5, 5}), 100, hit));
    EXPECT_FALSE(hit.collider);
    EXPECT_EQ(hit.distance, 0);
    // The mouse versions take no camera and look for the main one themselves, so disabling it must
    // give the same results as a miss.
    camera->SetEnabled(false);
    EXPECT_EQ(Utility::GetRaycastHitTargetByMousePoint(100), nullptr);  // no main camera
    EXPECT_EQ(Utility::GetRaycastHitPointByMousePoint(100), Vec3{});
}

TEST(UtilityPointerTest, APointerOverAUiElementIsOverAGameObjectWithMouseOrTouch) {
    UiTest::Kit kit;
    kit.Box("Panel", {0, 0}, {200, 200});
    kit.world.Step();
    const Utility utility;
    kit.world.PointerMove({360, 640});
    EXPECT_FALSE(utility.IsPointerOverGameObject());  // over it, but the button did not go down
    kit.world.PointerDown({360, 640});
    EXPECT_TRUE(utility.IsPointerOverGameObject());
    // The new frame ends the press: for the mouse, only the frame in which the button goes down
    // counts.
    kit.world.Step();
    EXPECT_FALSE(utility.IsPointerOverGameObject());  // held, not pressed this frame
    kit.world.PointerUp({360, 640});
    kit.world.PointerDown({20, 1260});
    EXPECT_FALSE(utility.IsPointerOverGameObject());  // pressed, but beside the panel
    kit.world.PointerUp({20, 1260});

    // Touch follows another rule: the finger still counts after a frame has passed, and the answer
    // changes as soon as it moves off the panel.
    kit.world.TouchDown(4, {360, 640});
    kit.world.Step();
    EXPECT_TRUE(utility.IsPointerOverGameObject());  // a finger resting on it counts
    kit.world.TouchMove(4, {20, 1260});
    EXPECT_FALSE(utility.IsPointerOverGameObject());
    kit.world.TouchUp(4, {20, 1260});
}

TEST(StageExtendBoxColliderTest, FindsTheBoxColliderOfANamedDescendantOrRaisesWhenItIsMissing) {
    TestWorld world;
    SceneObject* root = SceneObject::Create("Root");
    // Crate lies two levels below Root, so the look-up by name has to search beyond direct
    // children.
    SceneObject* crate = SceneObject::Create("Crate", SceneObject::Create("Shelf", root));
    auto* box = crate->AddComponent<BoxCollider>();
    SceneObject::Create("Plain", root);
    EXPECT_EQ(StageExtend::GetBoxColliderByName(&root->GetTransform(), "Crate"), box);
    // A name that is found but has no collider gives null; only a name that isn't found raises the
    // error.
    EXPECT_EQ(StageExtend::GetBoxColliderByName(&root->GetTransform(), "Plain"), nullptr);
    EXPECT_THROW(StageExtend::GetBoxColliderByName(&root->GetTransform(), "Nowhere"), NullReferenceError);
    EXPECT_EQ(StageExtend::GetBoxCollider(&crate->GetTransform()), box);
    // GetBoxCollider looks at the object itself and not at its descendants, so the box on Crate
    // isn't found from Root.
    EXPECT_EQ(StageExtend::GetBoxCollider(&root->GetTransform()), nullptr);
}

}  // namespace
}  // namespace TrellEngine
