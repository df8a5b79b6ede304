// A test panel from a template, drawn headless and read back: a progress fill at 0.4, a button,
// an SVG picture and one label each in Chinese, English and Japanese.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "tests/framework/ui/UiTestSupport.h"

namespace {

using namespace TrellEngine::UI;

struct Pixel {
    int r, g, b;
};

class Frame {
public:
    Frame(std::vector<std::uint8_t> rgba, int width) : _rgba(std::move(rgba)), _width(width) {}
    Pixel At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * _width + x) * 4;
        return {_rgba[i], _rgba[i + 1], _rgba[i + 2]};
    }
    /// Pixels darker than `limit` (sum of channels) in [x0, x1) × [y0, y1).
    int DarkIn(int x0, int y0, int x1, int y1, int limit = 200) const {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Pixel p = At(x, y);
                if (p.r + p.g + p.b < limit) ++count;
            }
        return count;
    }

private:
    std::vector<std::uint8_t> _rgba;
    int _width;
};

bool Near(Pixel p, int r, int g, int b) {
    return std::abs(p.r - r) <= 3 && std::abs(p.g - g) <= 3 && std::abs(p.b - b) <= 3;
}

TEST(PanelScreenshotTest, TheTestPanelDrawsItsFillPictureAndLabels) {
    UiTesting::UiWorld ui;
    Stage::RenderSystem& render = ui.world.GetEngine().Module<Stage::RenderSystem>();
    UiPanel* panel = PanelRoot::WinPanel->NewChildPanel<UiPanel>("UI/Test/TestPanel", {});
    ASSERT_NE(panel, nullptr);
    panel->Show();
    ui.world.Step(2);

    const std::filesystem::path png = std::filesystem::temp_directory_path() / "lumbra-ui-test-panel.png";
    std::string error;
    ASSERT_TRUE(render.SaveScreenshot(png.string(), error)) << error;
    std::cout << "screenshot: " << png.string() << std::endl;
    ASSERT_GT(std::filesystem::file_size(png), 1000u);

    const Frame frame(render.ReadPixels(), 720);
    // Centre of the screen is (360, 640); panel positions are from it, y up.
    EXPECT_TRUE(Near(frame.At(20, 20), 0xF2, 0xEE, 0xE3));    // background
    EXPECT_TRUE(Near(frame.At(120, 240), 0x2F, 0xA8, 0x4F));  // fill starts at the left
    EXPECT_TRUE(Near(frame.At(305, 240), 0x2F, 0xA8, 0x4F));  // ... up to 40 % (x = 310)
    EXPECT_TRUE(Near(frame.At(315, 240), 0xB8, 0xB2, 0xA6));  // then the empty bar
    EXPECT_TRUE(Near(frame.At(600, 240), 0xB8, 0xB2, 0xA6));
    EXPECT_TRUE(Near(frame.At(240, 390), 0x33, 0x66, 0xCC));  // the button's face
    const Pixel star = frame.At(360, 580);                    // the star's yellow centre
    EXPECT_GT(star.r, 200);
    EXPECT_GT(star.g, 170);
    EXPECT_LT(star.b, 120);
    EXPECT_TRUE(Near(frame.At(297, 580), 0x2E, 0x7D, 0x6B));  // its disc, left of the star
    // Each label leaves dark glyph pixels inside its own rectangle, none between them.
    for (int centreY : {760, 860, 960})
        EXPECT_GT(frame.DarkIn(160, centreY - 35, 560, centreY + 35), 150) << centreY;
    EXPECT_EQ(frame.DarkIn(160, 800, 560, 820), 0);
    // Latin letters and digits must not come out as boxes: "Layer 0" has gaps between glyphs.
    EXPECT_LT(frame.DarkIn(160, 825, 560, 895), 400 * 70 / 3);
}

}  // namespace
