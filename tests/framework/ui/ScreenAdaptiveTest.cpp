// UiManager.SetSize on screens of different shapes, and SBangScreenAdaptive on top of it.
#include <gtest/gtest.h>

#include <string>

#include "framework/scene/StageExtend.h"
#include "framework/ui/SBangScreenAdaptive.h"
#include "framework/ui/UiCanvas.h"
#include "framework/ui/UiRoot.h"
#include "tests/framework/ui/UiTestSupport.h"

namespace {

using namespace TrellEngine::UI;

// Runs the screen adaptation over a table of screen sizes and compares the outcome with worked
// figures. Building a UiWorld with a given screen is enough to set FixedSize, the canvas scaler
// and the log line, so the tests make no SetSize call of their own except for the zero size. A
// second table feeds SBangScreenAdaptive, whose shift is in canvas units and so depends on the
// scale chosen first.
struct AdaptCase {
    int width, height;
    const char* line;  // the critical line, mark-up included
    Stage::Vec2 fixed;
    // 0 pins the canvas width to 720 and 1 pins its height to 1280; the other side follows the
    // screen's shape.
    float match;
};

class ScreenAdaptiveTest : public ::testing::TestWithParam<AdaptCase> {};

TEST_P(ScreenAdaptiveTest, DesignSizeBecomesTheCanvasSizeUnderTheChosenMatch) {
    const AdaptCase& c = GetParam();
    UiTesting::UiWorld ui(UiTesting::Screen(c.width, c.height));
    EXPECT_TRUE(ui.world.HasLine(c.line)) << c.line;
    EXPECT_NEAR(UiManager::FixedSize.x, c.fixed.x, 0.05f);
    EXPECT_NEAR(UiManager::FixedSize.y, c.fixed.y, 0.05f);
    // The design size stays 720 by 1280 on landscape screens too; it is FixedSize that takes the
    // screen's shape.
    EXPECT_EQ(UiManager::_size, Stage::Vec2(720, 1280));
    UiCanvas* canvas = UiManager::Instance()->UiRoot->UiCanvas.Get();
    EXPECT_EQ(canvas->CanvasScaler->MatchWidthOrHeight(), c.match);
    EXPECT_EQ(canvas->CanvasScaler->ReferenceResolution(), Stage::Vec2(720, 1280));

    // A screen made on this layer fills the canvas exactly.
    ui.world.Step();
    Stage::UiRect* canvasRect = TrellEngine::StageExtend::GetRectTransform(&canvas->Owner());
    EXPECT_NEAR(canvasRect->Size().x, c.fixed.x, 0.5f);
    EXPECT_NEAR(canvasRect->Size().y, c.fixed.y, 0.5f);
    UiPanel* screen = PanelRoot::WinPanel->NewChildPanel<UiPanel>("Screen", {});
    // This can be an exact comparison because it is against FixedSize itself, not the rounded
    // figure in the table.
    EXPECT_EQ(TrellEngine::StageExtend::GetRectTransform(&screen->Owner())->Size(), UiManager::FixedSize);
}

// 1080 by 2340 has a ratio of 2.17, so the width is matched and the height becomes 720 * 2340 /
// 1080 = 1560. 1536 by 2048 has only 1.33, so the height is matched and the width becomes 1280 *
// 1536 / 2048 = 960.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenAdaptiveTest,
    ::testing::Values(
        AdaptCase{1080,
                  2340,
                  "<color=#878787>[Critical] Portrait adaptive...:(720.0, 1560.0)</color>",
                  {720, 1560},
                  0},
        AdaptCase{1536,
                  2048,
                  "<color=#878787>[Critical] Portrait adaptive...:(960.0, 1280.0)</color>",
                  {960, 1280},
                  1},
        AdaptCase{720,
                  1280,
                  "<color=#878787>[Critical] Portrait adaptive...:(720.0, 1280.0)</color>",
                  {720, 1280},
                  0},
        // Exactly 1.5 is not above 1.5: the height is matched.
        AdaptCase{800, 1200, "[Critical] Portrait adaptive...:(853.3, 1280.0)", {853.333f, 1280}, 1},
        // Square counts as landscape.
        AdaptCase{1000, 1000, "[Critical] Landscape adaptive...:(720.0, 720.0)", {720, 720}, 0},
        AdaptCase{2340, 1080, "[Critical] Landscape adaptive...:(2773.3, 1280.0)", {2773.333f, 1280}, 1},
        AdaptCase{1200, 1000, "[Critical] Landscape adaptive...:(720.0, 600.0)", {720, 600}, 0}));

TEST(SetSizeTest, ZeroSizeKeepsTheReferenceResolution) {
    UiTesting::UiWorld ui;
    // A zero size gives no ratio to work from, so the scaler must keep the reference it got when
    // the world was built.
    UiManager::SetSize({0, 0});
    EXPECT_EQ(UiManager::Instance()->UiRoot->UiCanvas->CanvasScaler->ReferenceResolution(),
              Stage::Vec2(720, 1280));
    EXPECT_EQ(UiManager::FixedSize, Stage::Vec2(0, 0));
}

struct BangCase {
    int width, height;
    Stage::Vec3 moved;  // from (10, 20, 0)
    // Expected even where nothing moves: the 1080 by 1920 row wants 64 here with its position
    // unchanged.
    float offset;
};

class BangTest : public ::testing::TestWithParam<BangCase> {};

TEST_P(BangTest, ShiftsNinetySixScreenPixelsOnlyBeyondTheThreshold) {
    const BangCase& c = GetParam();
    UiTesting::UiWorld ui(UiTesting::Screen(c.width, c.height));
    auto* element = UiTesting::UiWorld::Element(ui.Win(), "Top", {0, 0}, {100, 100});
    element->GetTransform().SetLocalPosition({10, 20, 0});
    auto* bang = element->AddComponent<SBangScreenAdaptive>();
    bang->Odd = 5;  // replaced before the first frame
    ui.world.Step();
    EXPECT_FLOAT_EQ(bang->Odd, 1.8f);
    EXPECT_NEAR(bang->Offset, c.offset, 1e-3f);
    const Stage::Vec3 p = element->GetTransform().LocalPosition();
    EXPECT_NEAR(p.x, c.moved.x, 1e-3f);
    EXPECT_NEAR(p.y, c.moved.y, 1e-3f);
    ui.world.Step(3);  // once only
    EXPECT_NEAR(element->GetTransform().LocalPosition().y, c.moved.y, 1e-3f);
}

// Matched by width, 96 pixels are 96 * 720 / 1080 = 64 units, taken off y in portrait. Matched by
// height they are 96 * 1280 / 1080 = 113.8 units, added to x in landscape. 1920 / 1080 is 1.78,
// just under 1.8, so that row stays put.
INSTANTIATE_TEST_SUITE_P(
    Screens, BangTest,
    ::testing::Values(BangCase{1080, 2340, {10, 20 - 64, 0}, 64}, BangCase{1080, 1920, {10, 20, 0}, 64},
                      BangCase{2340, 1080, {10 + 96 * 1280.0f / 1080, 20, 0}, 96 * 1280.0f / 1080}));

}  // namespace
