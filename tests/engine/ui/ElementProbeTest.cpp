// Finding UI elements by name the way a press would meet them: which of several is on top,
// whether something covers one, and where its centre is on screen (origin lower left, y up).
#include <gtest/gtest.h>

#include "engine/ui/ElementProbe.h"
#include "tests/engine/ui/UiTestKit.h"

namespace Stage {
namespace {

using UiTest::Kit;

TEST(ElementProbe, CentreIsAScreenPointFromTheLowerLeftAndAPressThereReachesTheElement) {
    {
        Kit kit;  // overlay canvas, no camera: canvas units are screen pixels
        Image& box = kit.Box("Box", {100, -200}, {50, 80});
        auto* clicks = box.Owner().AddComponent<UiTest::ClickCounter>();
        kit.world.Step();
        const ElementLook look = ElementProbe::Look("Box");
        ASSERT_EQ(look.element, &box.GetTransform());
        EXPECT_NEAR(look.centre.x, 460, 0.01);
        EXPECT_NEAR(look.centre.y, 440, 0.01);
        kit.world.Click(look.centre);
        EXPECT_EQ(clicks->clicks, 1);
    }
    {
        // A scaled camera canvas away from the origin: 100 canvas units are 150 pixels.
        Kit kit(1080, 2340);
        kit.UseScaledCameraCanvas();
        Image& box = kit.Box("Corner", {-310, 730}, {100, 100});  // the upper left corner
        auto* clicks = box.Owner().AddComponent<UiTest::ClickCounter>();
        kit.world.Step();
        const ElementLook look = ElementProbe::Look("Corner");
        ASSERT_NE(look.element, nullptr);
        EXPECT_NEAR(look.centre.x, 75, 0.5);
        EXPECT_NEAR(look.centre.y, 2340 - 75, 0.5);
        kit.world.Click(look.centre);
        EXPECT_EQ(clicks->clicks, 1);
    }
}

TEST(ElementProbe, OnlyActiveElementsAreFound) {
    Kit kit;
    Image& hidden = kit.Box("Btn", {0, 0}, {100, 100});
    hidden.Owner().SetActive(false);
    auto* group = kit.Rect("Group", {0, 0}, {300, 300}).Owner().Get<UiRect>();
    kit.Box("Btn", {0, 0}, {100, 100}, &group->Owner());
    group->Owner().SetActive(false);
    kit.world.Step();
    EXPECT_TRUE(ElementProbe::FindActive("Btn").empty());
    EXPECT_EQ(ElementProbe::Look("Btn").element, nullptr);
    EXPECT_EQ(ElementProbe::Look("Nothing").element, nullptr);

    group->Owner().SetActive(true);
    kit.world.Step();
    ASSERT_EQ(ElementProbe::FindActive("Btn").size(), 1u);
    EXPECT_EQ(ElementProbe::Look("Btn").element->Owner().Parent(), &group->Owner());
}

TEST(ElementProbe, TheTopmostOfSeveralIsTheOneAPressAtItsCentreReachesFirst) {
    Kit kit;
    // The first in the hierarchy is covered; the later one, elsewhere, is free.
    Image& first = kit.Box("Btn", {-200, 0}, {100, 100});
    Image& free = kit.Box("Btn", {200, 0}, {100, 100});
    kit.Box("Mask", {-200, 0}, {300, 300});
    kit.world.Step();
    EXPECT_EQ(ElementProbe::Look("Btn").element, &free.GetTransform());
    // Free ones overlapping in one place: the later drawn is on top.
    first.Owner().GetTransform().SetSiblingIndex(99);
    static_cast<UiRect&>(first.GetTransform()).SetAnchoredPosition({200, 0});
    kit.world.Step();
    EXPECT_EQ(ElementProbe::Look("Btn").element, &first.GetTransform());
    // A canvas with a higher sorting order wins over hierarchy order.
    auto* front = SceneObject::Create("Front");
    front->ReplaceTransform<UiRect>();
    front->AddComponent<Canvas>()->SetSortingOrder(3);
    front->AddComponent<GraphicRaycaster>();
    front->GetTransform().SetSiblingIndex(0);
    Image& onTop = kit.Box("Btn", {200, 0}, {100, 100}, front);
    kit.world.Step();
    EXPECT_EQ(ElementProbe::Look("Btn").element, &onTop.GetTransform());
}

TEST(ElementProbe, CoveredMeansSomethingElseIsHitFirstAtTheCentre) {
    Kit kit;
    Image& button = kit.Box("Btn", {0, 0}, {200, 100});
    kit.Box("Label", {0, 0}, {80, 40}, &button.Owner());  // its own child on top does not cover it
    Image& veil = kit.Box("Veil", {0, 0}, {720, 1280});
    veil.SetRaycastTarget(false);  // lets pointers through
    kit.world.Step();
    ElementLook look = ElementProbe::Look("Btn");
    EXPECT_FALSE(look.covered);
    ASSERT_NE(look.topmostHit, nullptr);
    EXPECT_EQ(look.topmostHit->Name(), "Label");

    Image& panel = kit.Box("Panel", {0, 30}, {400, 60});  // over the centre only
    kit.world.Step();
    look = ElementProbe::Look("Btn");
    EXPECT_TRUE(look.covered);
    EXPECT_EQ(look.topmostHit, &panel.Owner());
    EXPECT_EQ(ElementProbe::TopmostAt(look.centre), &panel.Owner());

    static_cast<UiRect&>(panel.GetTransform()).SetAnchoredPosition({0, 200});  // off the centre
    kit.world.Step();
    EXPECT_FALSE(ElementProbe::Look(static_cast<UiRect&>(button.GetTransform())).covered);
}

}  // namespace
}  // namespace Stage
