// Rectangle layout: anchors, pivot, size delta, and following a parent that changes size.
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "engine/ui/UiRect.h"

namespace Stage {
namespace {

// Checks how a UiRect gets its place and size from its parent. Each LayoutCase holds the layout
// inputs for a child and the rectangle it should take in a 400 by 200 parent, and the
// parameterised test runs once per case. The plain tests after it cover what a fixed table cannot:
// a parent that resizes, a move through the plain transform, and corners set by offsets. None of
// them steps the world, so layout has to be up to date as soon as a value is read.
struct LayoutCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expectedInParent;  // the child's rectangle in the parent's local units
};

class UiRectLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(UiRectLayout, PlacesTheRectangleInItsParent) {
    const LayoutCase& c = GetParam();
    TestWorld world;
    auto* parentObject = SceneObject::Create("Parent");
    auto& parent = parentObject->ReplaceTransform<UiRect>();
    parent.SetSizeDelta({400, 200});  // parent rect: (-200, -100) to (200, 100)
    auto& child = SceneObject::Create("Child", parentObject)->ReplaceTransform<UiRect>();
    child.SetAnchors(c.anchorMin, c.anchorMax);
    child.SetPivot(c.pivot);
    child.SetSizeDelta(c.sizeDelta);
    child.SetAnchoredPosition(c.anchoredPosition);

    // GetRect is measured from the child's pivot and LocalPosition is that pivot in the parent, so
    // their sum is the child's lower left corner in parent units. For the top left case: pivot at
    // (-200 + 10, 100 - 10) = (-190, 90), local rect starting at (0, -20), corner at (-190, 70).
    const Rect local = child.GetRect();
    const Vec3 at = child.LocalPosition();
    EXPECT_NEAR(at.x + local.x, c.expectedInParent.x, 1e-3) << c.name;
    EXPECT_NEAR(at.y + local.y, c.expectedInParent.y, 1e-3) << c.name;
    EXPECT_NEAR(local.width, c.expectedInParent.width, 1e-3) << c.name;
    EXPECT_NEAR(local.height, c.expectedInParent.height, 1e-3) << c.name;
    // The position has to read back as it was set, whatever the anchors and pivot are.
    EXPECT_NEAR(child.AnchoredPosition().x, c.anchoredPosition.x, 1e-3) << c.name;
    EXPECT_NEAR(child.AnchoredPosition().y, c.anchoredPosition.y, 1e-3) << c.name;
}

// Where the anchors coincide on an axis, sizeDelta is the size itself; where they differ, it is
// added to the distance between them. With margins, the full 400 by 200 and a delta of (-20, -40)
// give 380 by 160, centred at (-190, -80). The top band mixes both: 400 + 0 wide, 30 high, hanging
// from y = 100 down to 70.
INSTANTIATE_TEST_SUITE_P(
    Anchors, UiRectLayout,
    testing::Values(
        LayoutCase{
            "centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}},
        LayoutCase{"centre offset",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {30, -10},
                   {100, 50},
                   {-20, -35, 100, 50}},
        LayoutCase{"top left corner, pivot top left",
                   {0, 1},
                   {0, 1},
                   {0, 1},
                   {10, -10},
                   {50, 20},
                   {-190, 70, 50, 20}},
        LayoutCase{"bottom right, pivot bottom right",
                   {1, 0},
                   {1, 0},
                   {1, 0},
                   {0, 0},
                   {40, 40},
                   {160, -100, 40, 40}},
        LayoutCase{"stretch all", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -100, 400, 200}},
        LayoutCase{
            "stretch with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {-190, -80, 380, 160}},
        LayoutCase{
            "stretch width, top band", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {-200, 70, 400, 30}},
        LayoutCase{
            "stretch height, pivot left", {0, 0}, {0, 1}, {0, 0.5f}, {5, 0}, {60, 0}, {-195, -100, 60, 200}}),
    [](const testing::TestParamInfo<LayoutCase>& param) {
        std::string name = param.param.name;
        // GoogleTest accepts just letters, digits and underscores in a parameter name, so "centre
        // offset" becomes "centre_offset". Names must also stay unique after this replacement. The
        // cast is needed because isalnum is undefined for negative char values.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(UiRect, ChildKeepsItsAnchoredPositionWhenTheParentResizes) {
    TestWorld world;
    auto* parentObject = SceneObject::Create("Parent");
    auto& parent = parentObject->ReplaceTransform<UiRect>();
    parent.SetSizeDelta({400, 200});
    auto& topRight = SceneObject::Create("TopRight", parentObject)->ReplaceTransform<UiRect>();
    topRight.SetAnchors({1, 1}, {1, 1});
    topRight.SetPivot({1, 1});
    topRight.SetSizeDelta({20, 20});
    topRight.SetAnchoredPosition({-5, -5});
    auto& band = SceneObject::Create("Band", parentObject)->ReplaceTransform<UiRect>();
    band.SetAnchors({0, 0}, {1, 0});
    // Anchored along the whole bottom edge, so the width is the parent's width minus 10: 390 now
    // and 790 after the resize.
    band.SetSizeDelta({-10, 30});

    // Both children are laid out before this call and not touched again. The parent's top right
    // corner moves from (200, 100) to (400, 300), and the offset of -5 puts the child's pivot at
    // (395, 295).
    parent.SetSizeDelta({800, 600});
    // The corner follows the parent's corner; the band stretches with it.
    EXPECT_NEAR(topRight.LocalPosition().x, 395, 1e-3);
    EXPECT_NEAR(topRight.LocalPosition().y, 295, 1e-3);
    EXPECT_NEAR(topRight.AnchoredPosition().x, -5, 1e-3);
    EXPECT_NEAR(band.GetRect().width, 790, 1e-3);
    EXPECT_NEAR(band.LocalPosition().y, -300, 1e-3);
}

TEST(UiRect, MovingThroughThePlainTransformMovesTheAnchoredPosition) {
    TestWorld world;
    auto* parentObject = SceneObject::Create("Parent");
    parentObject->ReplaceTransform<UiRect>().SetSizeDelta({400, 200});
    auto& child = SceneObject::Create("Child", parentObject)->ReplaceTransform<UiRect>();
    child.SetAnchors({0, 0}, {0, 0});
    child.SetAnchoredPosition({10, 10});
    child.SetLocalPosition({-150, -50, 0});  // as a tween would
    // The anchor is the parent's lower left corner at (-200, -100), so a local position of (-150,
    // -50) is 50 units from it on both axes.
    EXPECT_NEAR(child.AnchoredPosition().x, 50, 1e-3);
    EXPECT_NEAR(child.AnchoredPosition().y, 50, 1e-3);
}

TEST(UiRect, OffsetsSetTheCornersAgainstTheAnchors) {
    TestWorld world;
    auto* parentObject = SceneObject::Create("Parent");
    parentObject->ReplaceTransform<UiRect>().SetSizeDelta({400, 200});
    auto& child = SceneObject::Create("Child", parentObject)->ReplaceTransform<UiRect>();
    child.SetAnchors({0, 0}, {1, 1});
    child.SetOffsetMin({10, 20});
    child.SetOffsetMax({-30, -40});
    // The left and right margins take 10 + 30 from 400, and the lower and upper ones 20 + 40 from
    // 200.
    EXPECT_NEAR(child.GetRect().width, 360, 1e-3);
    EXPECT_NEAR(child.GetRect().height, 140, 1e-3);
    // Reading both offsets back shows that setting the upper corner did not shift the lower one.
    EXPECT_NEAR(child.OffsetMin().x, 10, 1e-3);
    EXPECT_NEAR(child.OffsetMin().y, 20, 1e-3);
    EXPECT_NEAR(child.OffsetMax().x, -30, 1e-3);
    EXPECT_NEAR(child.OffsetMax().y, -40, 1e-3);
    const auto corners = child.WorldCorners();
    // Corner 0 is on the left edge, -200 + 10 = -190, and corner 2 on the top edge, 100 - 40 = 60.
    // The parent sits at the origin, so world and parent units agree.
    EXPECT_NEAR(corners[0].x, -190, 1e-3);
    EXPECT_NEAR(corners[2].y, 60, 1e-3);
}

}  // namespace
}  // namespace Stage
