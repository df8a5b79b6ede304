// World text and line renderers drawn through the render pass.
#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "engine/render/TextMesh.h"
#include "tests/engine/render/RenderFixture.h"

namespace Stage::RenderTest {
namespace {

class WorldTextAndLinesTest : public RenderFixture {
protected:
    /// The box of pixels that differ from the background, as {x0, y0, x1, y1}; x0 > x1 if none.
    std::array<int, 4> InkBox() {
        const std::vector<std::uint8_t> px = render.ReadPixels();
        std::array<int, 4> box{1000, 1000, -1, -1};
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 100; ++x) {
                const std::size_t at = (static_cast<std::size_t>(y) * 100 + x) * 4;
                if (px[at] == 128 && px[at + 1] == 128 && px[at + 2] == 128) continue;
                box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
            }
        return box;
    }
};

TEST_F(WorldTextAndLinesTest, TextMeshDrawsCentredOnItsObjectAndGrowsWithItsScale) {
    TextMesh* text = SceneObject::Create("Label")->AddComponent<TextMesh>();
    text->SetText("HH");
    text->SetFontSize(30);  // 30 pixels at 0.01 world units per text unit
    text->SetColor(Color::Black());
    world.Step();
    const auto box = InkBox();
    ASSERT_LE(box[0], box[2]) << "nothing drawn";
    EXPECT_NEAR((box[0] + box[2]) / 2.0, 50, 2);
    EXPECT_NEAR((box[1] + box[3]) / 2.0, 100, 4);
    EXPECT_EQ(Pixel(box[0] + 1, (box[1] + box[3]) / 2), kBlack);  // the H's stem, solid
    const int width = box[2] - box[0];
    EXPECT_GT(width, 20);

    text->GetTransform().SetLocalScale({2, 2, 1});
    world.Step();
    const auto big = InkBox();
    EXPECT_NEAR(big[2] - big[0], 2 * width, 3);  // rasterised at the larger size, not stretched
    text->SetText("");
    world.Step();
    EXPECT_GT(InkBox()[0], InkBox()[2]);
}

TEST_F(WorldTextAndLinesTest, AWideLabelIsSkippedOnlyWhenWhollyOutOfView) {
    TextMesh* text = SceneObject::Create("Label")->AddComponent<TextMesh>();
    text->SetText("A label far wider than the screen");
    text->SetFontSize(30);
    text->SetColor(Color::Black());
    world.Step();
    EXPECT_EQ(render.DrawnMeshCount(), 1u);
    // Its centre off to the side, its end still on screen: drawn.
    text->GetTransform().SetPosition({2.0f, 0, 0});
    world.Step();
    EXPECT_EQ(render.DrawnMeshCount(), 1u);
    text->GetTransform().SetPosition({0, -30, 0});
    world.Step();
    EXPECT_EQ(render.DrawnMeshCount(), 0u);
    text->SetText("Back");  // not laid out yet: its bounds are unknown until it is
    text->GetTransform().SetPosition({0, 0, 0});
    world.Step();
    EXPECT_EQ(render.DrawnMeshCount(), 1u);
}

TEST_F(WorldTextAndLinesTest, LinesDrawTheirWidthInWorldOrLocalSpace) {
    SceneObject* holder = SceneObject::Create("Trail");
    holder->GetTransform().SetPosition({0, 0.5f, 0});
    LineRenderer* line = holder->AddComponent<LineRenderer>();
    line->SetPoints({{-0.3f, 0, 0}, {0.3f, 0, 0}, {0.3f, 0, 0}});  // a repeated point is dropped
    line->SetWidth(0.1f);
    line->SetColor(ToColor(kBlue));
    world.Step();
    EXPECT_EQ(Pixel(50, 100), kBlue);
    EXPECT_EQ(Pixel(25, 97), kBlue);
    EXPECT_EQ(Pixel(50, 90), kGrey);
    EXPECT_EQ(Pixel(15, 100), kGrey);

    line->SetUseWorldSpace(false);  // now relative to the holder, 50 pixels higher
    world.Step();
    EXPECT_EQ(Pixel(50, 50), kBlue);
    EXPECT_EQ(Pixel(50, 100), kGrey);

    // A bend keeps its width through the join; colours run from the first point to the last.
    line->SetPoints({{-0.3f, 0, 0}, {0, 0, 0}, {0, -0.4f, 0}});
    line->SetColors(ToColor(kRed), ToColor(kGreen));
    line->SetColor(Color::White());
    world.Step();
    const Rgba start = Pixel(20, 50);
    EXPECT_GT(start[0], 240);
    EXPECT_LT(start[1], 15);
    EXPECT_NE(Pixel(53, 47), kGrey);  // the outer corner of the join is filled
    const Rgba end = Pixel(50, 88);
    EXPECT_GT(end[1], 200);
    EXPECT_LT(end[0], 60);
}

}  // namespace
}  // namespace Stage::RenderTest
