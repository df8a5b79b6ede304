// Canvas scaling and placement: the scaler's formula and the canvas sizing itself to the screen.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/engine/ui/UiTestKit.h"

namespace Stage {
namespace {

// Compares hand-worked scale factors with the scaler's results, then checks that a canvas using
// such a factor takes the right size. The last two tests follow one box both ways: a camera turns
// its world corners into screen pixels, and clicks sent to those pixels must find the box again.
// Tests that lay out a canvas step the world before they measure or click.
struct ScaleCase {
    Vec2 screen, reference;
    float match;
    float expected;
};

TEST(CanvasScaler, BlendsWidthAndHeightRatiosInLogSpace) {
    const ScaleCase cases[] = {
        {{1080, 2340}, {720, 1280}, 0, 1.5f},            // match width
        {{1080, 2340}, {720, 1280}, 1, 2340.0f / 1280},  // match height
        {{1080, 2340}, {720, 1280}, 0.5f, std::sqrt(1.5f * 2340.0f / 1280)},
        {{1536, 2048}, {720, 1280}, 1, 1.6f},
        {{720, 1280}, {720, 1280}, 0.3f, 1.0f},
        {{1440, 1280}, {720, 1280}, 0.5f, std::sqrt(2.0f)},  // not 1.5: the log blend
    };
    // The blend is widthRatio^(1 - match) * heightRatio^match. For 1080x2340 over 720x1280 the
    // ratios are 1.5 and 1.828, so match 0.5 gives sqrt(1.5 * 1.828) = 1.656.
    for (const ScaleCase& c : cases)
        EXPECT_NEAR(CanvasScaler::ComputeScaleFactor(c.screen, c.reference,
                                                     ScreenMatchMode::MatchWidthOrHeight, c.match),
                    c.expected, 1e-4)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    // Expand takes the smaller of the two ratios, 1.5 against 1.828, so neither canvas side drops
    // below the reference.
    EXPECT_NEAR(CanvasScaler::ComputeScaleFactor({1080, 2340}, {720, 1280}, ScreenMatchMode::Expand, 0), 1.5f,
                1e-5);
    // Shrink takes the larger ratio. The match of 0 passed here would pick 1.5 if it were used, so
    // this also shows that it is ignored.
    EXPECT_NEAR(CanvasScaler::ComputeScaleFactor({1080, 2340}, {720, 1280}, ScreenMatchMode::Shrink, 0),
                2340.0f / 1280, 1e-5);
}

TEST(CanvasScaler, RefusesAReferenceWithAZeroSide) {
    UiTest::Kit kit;
    auto* scaler = kit.canvasObject->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({720, 1280});
    // A zero side would become a divisor in the ratios, so the setter must keep the earlier value
    // and leave a log line.
    scaler->SetReferenceResolution({0, 0});
    EXPECT_EQ(scaler->ReferenceResolution(), (Vec2{720, 1280}));
    EXPECT_TRUE(kit.world.HasLine("reference resolution"));
}

TEST(Canvas, SizesItselfToTheScreenOverTheScaleFactor) {
    struct Case {
        int w, h;
        float match;
        Vec2 size;
    };
    // Size is screen over factor: 1536x2048 at match 1 scales by 2048 / 1280 = 1.6, which gives
    // 960x1280.
    for (const Case c : {Case{1080, 2340, 0, {720, 1560}}, Case{1536, 2048, 1, {960, 1280}},
                         Case{720, 1280, 0, {720, 1280}}}) {
        UiTest::Kit kit(c.w, c.h);
        auto* scaler = kit.canvasObject->AddComponent<CanvasScaler>();
        scaler->SetScaleMode(UiScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({720, 1280});
        scaler->SetMatchWidthOrHeight(c.match);
        kit.world.Step();
        const Vec2 size = static_cast<UiRect&>(kit.canvasObject->GetTransform()).Size();
        EXPECT_NEAR(size.x, c.size.x, 0.01) << c.w << "x" << c.h;
        EXPECT_NEAR(size.y, c.size.y, 0.01) << c.w << "x" << c.h;
    }
}

TEST(Canvas, CameraModeMapsCanvasPixelsOntoTheCameraView) {
    UiTest::Kit kit(1080, 2340);
    Camera* eye = kit.UseScaledCameraCanvas();
    // A button-sized box at the canvas's upper left corner: 100 × 100 canvas units = 150 pixels.
    Image& box = kit.Box("Box", {-310, 730}, {100, 100});
    std::vector<std::string> log;
    box.Owner().AddComponent<UiTest::Recorder>(&log);
    kit.world.Step();

    const auto corners = static_cast<UiRect&>(box.GetTransform()).WorldCorners();
    const Vec2 ll = eye->WorldToScreenPoint(corners[0]);
    const Vec2 ur = eye->WorldToScreenPoint(corners[2]);
    // The canvas is 720x1560 units, so the box's left edge is -310 - 50 = -360 and its top 730 +
    // 50 = 780, exactly the canvas corner.
    EXPECT_NEAR(ll.x, 0, 0.5);
    EXPECT_NEAR(ur.x, 150, 0.5);
    EXPECT_NEAR(ur.y, 2340, 0.5);
    EXPECT_NEAR(ll.y, 2340 - 150, 0.5);
    // A tap injected at the very point the camera shows the box at reaches it; one beside it, or
    // at the point mirrored top to bottom, does not.
    const Vec2 centre{(ll.x + ur.x) / 2, (ll.y + ur.y) / 2};
    kit.world.Click({centre.x + 150, centre.y});
    kit.world.Click({centre.x, 2340 - centre.y});
    EXPECT_TRUE(log.empty());
    kit.world.Click(centre);
    EXPECT_EQ(log.back(), "Box:click");
}

TEST(Canvas, OverlayCoversTheMainCameraView) {
    UiTest::Kit kit;
    auto* eye = SceneObject::Create("Main Camera")->AddComponent<Camera>();
    // Off the origin, so the overlay passes only if it follows the camera's view.
    eye->GetTransform().SetPosition({3, -2, -10});
    Image& box = kit.Box("Box", {-310, 590}, {100, 100});  // upper left corner
    auto* clicks = box.Owner().AddComponent<UiTest::ClickCounter>();
    kit.world.Step();
    const Vec2 ll = eye->WorldToScreenPoint(static_cast<UiRect&>(box.GetTransform()).WorldCorners()[0]);
    EXPECT_NEAR(ll.x, 0, 0.01);
    EXPECT_NEAR(ll.y, 1280 - 100, 0.01);
    kit.world.Click({50, 1280 - 50});
    EXPECT_EQ(clicks->clicks, 1);
}

}  // namespace
}  // namespace Stage
