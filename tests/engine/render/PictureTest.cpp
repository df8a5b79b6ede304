// Pictures from the resource store: SVG rasterised at the drawn size, PNG decoded once, bad files
// refused with a reason.
#include <gtest/gtest.h>

#include "engine/render/Picture.h"
#include "tests/engine/assets/AssetFolder.h"

namespace Stage::AssetsTest {
namespace {

constexpr const char* kRedBar =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">)"
    R"(<rect x="0" y="0" width="20" height="20" fill="#ff0000"/><rect x="20" y="0" width="20" height="20" fill="#0000ff"/></svg>)";

std::array<int, 4> PixelAt(const Bitmap& b, int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * b.Width() + x) * 4;
    return {b.Pixels()[at], b.Pixels()[at + 1], b.Pixels()[at + 2], b.Pixels()[at + 3]};
}

class PictureTest : public AssetFolder {};

TEST_F(PictureTest, SvgRastersAtTheAskedSizeAndKeepsRecentSizes) {
    Write("Pics/bar.svg", kRedBar);
    const std::shared_ptr<Picture> bar = GetEngine().Resources().Load<Picture>("Pics/bar");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->GetFormat(), Picture::Format::Svg);
    EXPECT_EQ(bar->Size(), (Vec2{40, 20}));

    const std::shared_ptr<const Bitmap> big = bar->RasterAt(160, 80);
    ASSERT_EQ(big->Width(), 160);
    ASSERT_EQ(big->Height(), 80);
    EXPECT_EQ(PixelAt(*big, 40, 40), (std::array<int, 4>{255, 0, 0, 255}));  // rows top first, RGBA
    EXPECT_EQ(PixelAt(*big, 120, 40), (std::array<int, 4>{0, 0, 255, 255}));
    EXPECT_EQ(bar->RasterAt(160, 80), big);         // cached
    EXPECT_EQ(bar->RasterAt(0, -5)->Height(), 1);   // never empty
    EXPECT_EQ(bar->RasterAt(41, 21)->Width(), 42);  // covers 21 rows at 2:1
    // Stretched one way: rasterised for the long side, at the picture's own aspect.
    const std::shared_ptr<const Bitmap> wide = bar->RasterAt(400, 20);
    EXPECT_EQ(wide->Width(), 400);
    EXPECT_EQ(wide->Height(), 200);
}

TEST_F(PictureTest, BadFilesAreRefusedWithAReason) {
    std::string error;
    EXPECT_FALSE(Picture::FromFile("x", Picture::Format::Png, {'n', 'o', 'p', 'e'}, error));
    EXPECT_EQ(error, "not a PNG file");
    EXPECT_FALSE(Picture::FromFile("x", Picture::Format::Svg, {'h', 'i'}, error));
    EXPECT_EQ(error, "not an SVG document");
    EXPECT_FALSE(Picture::FromFile("x", Picture::Format::Svg, {}, error));
    EXPECT_EQ(error, "the file is empty");

    Write("Pics/broken.png", "this is no png");
    EXPECT_FALSE(GetEngine().Resources().Load<Picture>("Pics/broken"));
    EXPECT_TRUE(Logged("broken.png: not a PNG file"));
}

TEST_F(PictureTest, BitmapPicturesShowTheirOwnPixels) {
    auto bitmap = std::make_shared<Bitmap>(3, 2);
    const std::shared_ptr<Picture> picture = Picture::FromBitmap("frame", bitmap);
    EXPECT_EQ(picture->Size(), (Vec2{3, 2}));
    EXPECT_EQ(picture->RasterAt(300, 200), bitmap);
}

}  // namespace
}  // namespace Stage::AssetsTest
