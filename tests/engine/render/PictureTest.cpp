// Pictures from the resource store: SVG rasterised at the drawn size (never at a larger declared
// one), each size in use kept, PNG decoded once, bad files refused with a reason.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/render/Picture.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/assets/AssetFolder.h"

namespace Stage::AssetsTest {
namespace {

// The seam lies at half the width, so a sample at a quarter of the width must be red and one at
// three quarters blue. At 160 pixels wide that means x 40 and x 120, at 400 wide x 100 and x 300.
constexpr const char* kRedBar =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">)"
    R"(<rect x="0" y="0" width="20" height="20" fill="#ff0000"/><rect x="20" y="0" width="20" height="20" fill="#0000ff"/></svg>)";

// Pixels are packed four bytes each, row after row from the top. Nothing checks x and y, so a
// caller asserts the bitmap's size before sampling.
std::array<int, 4> PixelAt(const Bitmap& b, int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * b.Width() + x) * 4;
    return {b.Pixels()[at], b.Pixels()[at + 1], b.Pixels()[at + 2], b.Pixels()[at + 3]};
}

/// What the rasteriser itself makes of a document at its own size.
Vec2 NaturalRasterSize(const std::string& svg) {
    // The stream reads the string's own memory, so `svg` has to outlive it. A requested size of 0
    // by 0 means the document's own size, and the loader leaves the stream open, hence the close
    // by hand.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, 0, 0);
    SDL_RWclose(rw);
    if (!surface) return {};
    const Vec2 size{static_cast<float>(surface->w), static_cast<float>(surface->h)};
    SDL_FreeSurface(surface);
    return size;
}

class PictureTest : public AssetFolder {};

TEST_F(PictureTest, SvgRastersAtTheAskedSizeAndKeepsRecentSizes) {
    Write("Pics/bar.svg", kRedBar);
    // The store is asked by the path without its extension.
    const std::shared_ptr<Picture> bar = GetEngine().Resources().Load<Picture>("Pics/bar");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->GetFormat(), Picture::Format::Svg);
    EXPECT_EQ(bar->Size(), (Vec2{40, 20}));

    const std::shared_ptr<const Bitmap> big = bar->RasterAt(160, 80);
    ASSERT_EQ(big->Width(), 160);
    ASSERT_EQ(big->Height(), 80);
    EXPECT_EQ(PixelAt(*big, 40, 40), (std::array<int, 4>{255, 0, 0, 255}));  // rows top first, RGBA
    EXPECT_EQ(PixelAt(*big, 120, 40), (std::array<int, 4>{0, 0, 255, 255}));
    // This compares pointers: a second request must hand back the very same bitmap, not an equal
    // one drawn again.
    EXPECT_EQ(bar->RasterAt(160, 80), big);         // cached
    EXPECT_EQ(bar->RasterAt(0, -5)->Height(), 1);   // never empty
    // 21 rows at 2:1 need 42 columns, while 41 columns would give only 20.5 rows, so the height
    // decides.
    EXPECT_EQ(bar->RasterAt(41, 21)->Width(), 42);  // covers 21 rows at 2:1, within a pixel
    // Stretched one way: rasterised at the size shown, never larger.
    const std::shared_ptr<const Bitmap> wide = bar->RasterAt(400, 20);
    ASSERT_EQ(wide->Width(), 400);
    ASSERT_EQ(wide->Height(), 20);
    EXPECT_EQ(PixelAt(*wide, 100, 10), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(*wide, 300, 10), (std::array<int, 4>{0, 0, 255, 255}));
    EXPECT_EQ(bar->RasterAt(400, 20), wide);
}

TEST_F(PictureTest, AViewBoxOfItsOwnAspectIsCoveredAtThatAspectInstead) {
    // A square view letterboxed inside a 40 × 20 picture: a stretch would move its content.
    Write("Pics/boxed.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 10 10">)"
          R"(<rect width="10" height="10" fill="#00ff00"/></svg>)");
    const auto boxed = GetEngine().Resources().Load<Picture>("Pics/boxed");
    ASSERT_TRUE(boxed);
    const auto raster = boxed->RasterAt(400, 20);
    // The declared 2:1 aspect is kept and the wider demand sets the scale: 400 / 40 is 10, so the
    // height becomes 20 × 10 = 200 although only 20 rows were asked for.
    EXPECT_EQ(raster->Width(), 400);
    EXPECT_EQ(raster->Height(), 200);
}

TEST_F(PictureTest, AHugeDeclaredSizeCostsOnlyTheSizeDrawn) {
    Write("Pics/huge.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20000" height="10000">)"
                           R"(<rect width="20000" height="10000" fill="#ff0000"/></svg>)");
    const auto huge = GetEngine().Resources().Load<Picture>("Pics/huge");
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->Size(), (Vec2{20000, 10000}));
    // Loading may draw a small probe, but nothing near the 200 million pixels declared.
    EXPECT_LE(huge->RasterisedPixels(), 16 * 16);
    const auto raster = huge->RasterAt(200, 100);
    EXPECT_EQ(raster->Width(), 200);
    EXPECT_EQ(PixelAt(*raster, 100, 50), (std::array<int, 4>{255, 0, 0, 255}));
    // The allowance is the probe's 256 pixels plus the 20000 of the one size drawn, so a hidden
    // full-size raster would show here.
    EXPECT_LE(huge->RasterisedPixels(), 16 * 16 + 200 * 100);
    EXPECT_EQ(huge->RasterAt(90000, 4)->Width(), 4096);  // asked too large: capped
}

TEST_F(PictureTest, EverySizeInUseKeepsItsRasterAndUnusedOnesGo) {
    Write("Pics/bar.svg", kRedBar);
    const auto bar = GetEngine().Resources().Load<Picture>("Pics/bar");
    ASSERT_TRUE(bar);
    // The baseline is read after loading, so whatever loading itself drew stays out of the sums
    // below.
    const std::int64_t loaded = bar->RasterCount();
    // A screen showing one picture at many sizes, frame after frame.
    for (int frame = 0; frame < 3; ++frame) {
        // Ten sizes from 40 × 20 to 76 × 38 are asked for in each of three frames. Thirty requests
        // may cost ten rasters, because a size used in the last frame has to survive into the
        // next.
        for (int size = 10; size < 20; ++size) bar->RasterAt(size * 4, size * 2);
        World().Step();
    }
    EXPECT_EQ(bar->RasterCount(), loaded + 10);
    World().Step(200);
    bar->RasterAt(8, 4);  // lets the stale sizes go
    // 40 × 20 was among the ten sizes above. It has to be drawn again, which proves its raster was
    // dropped: ten, plus 8 × 4, plus this one make twelve.
    bar->RasterAt(40, 20);
    EXPECT_EQ(bar->RasterCount(), loaded + 12);
}

TEST_F(PictureTest, TheNaturalSizeIsTheRasterisersFromTheRootAlone) {
    // Fractions round up, so 40.5 and 19.2 give 41 and 20. 72pt and 1in both come to 96 pixels. A
    // side missing from the root comes from the viewBox unscaled: width 60 over a 30 × 12 view
    // gives 60 × 12, not 60 × 24.
    const struct {
        const char* root;
        Vec2 size;
    } cases[] = {
        {R"(width="40" height="20")", {40, 20}},           {R"(width="40.5px" height='19.2')", {41, 20}},
        {R"(width="72pt" height="1in")", {96, 96}},        {R"(viewBox="0 0 30 12")", {30, 12}},
        {R"(viewBox="5,5 , 30 12" width="60")", {60, 12}},
    };
    for (const auto& c : cases) {
        // The 5 × 5 rect matches none of the expected sizes, so a size taken from the content
        // instead of the root would fail.
        const std::string svg =
            std::string(R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" )") + c.root +
            R"(><rect width="5" height="5"/></svg>)";
        std::string error;
        const auto picture = Picture::FromFile("case", Picture::Format::Svg, {svg.begin(), svg.end()}, error);
        ASSERT_TRUE(picture) << c.root << ": " << error;
        EXPECT_EQ(picture->Size(), c.size) << c.root;
        EXPECT_EQ(picture->Size(), NaturalRasterSize(svg)) << c.root;
    }
    // The game's own pictures too.
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(LUMBRA_ASSET_DIR)) {
        if (entry.path().extension() != ".svg") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        const auto picture =
            Picture::FromFile("asset", Picture::Format::Svg, {svg.begin(), svg.end()}, error);
        ASSERT_TRUE(picture) << entry.path() << ": " << error;
        EXPECT_EQ(picture->Size(), NaturalRasterSize(svg)) << entry.path();
        ++checked;
    }
    // Without a minimum, a wrong or empty asset folder would let the loop pass having compared
    // nothing.
    EXPECT_GT(checked, 50);
}

TEST_F(PictureTest, BadFilesAreRefusedWithAReason) {
    std::string error;
    EXPECT_FALSE(Picture::FromFile("x", Picture::Format::Png, {'n', 'o', 'p', 'e'}, error));
    EXPECT_EQ(error, "not a PNG file");
    EXPECT_FALSE(Picture::FromFile("x", Picture::Format::Svg, {'h', 'i'}, error));
    EXPECT_EQ(error, "not an SVG document");
    // Empty data has a message of its own, ahead of any complaint about the format.
    EXPECT_FALSE(Picture::FromFile("x", Picture::Format::Svg, {}, error));
    EXPECT_EQ(error, "the file is empty");

    Write("Pics/broken.png", "this is no png");
    // Through the store the caller gets only a null picture; the reason goes to the log, prefixed
    // by the file's name.
    EXPECT_FALSE(GetEngine().Resources().Load<Picture>("Pics/broken"));
    EXPECT_TRUE(Logged("broken.png: not a PNG file"));
}

TEST_F(PictureTest, BitmapPicturesShowTheirOwnPixels) {
    auto bitmap = std::make_shared<Bitmap>(3, 2);
    const std::shared_ptr<Picture> picture = Picture::FromBitmap("frame", bitmap);
    EXPECT_EQ(picture->Size(), (Vec2{3, 2}));
    // The requested size is ignored: the same 3 × 2 bitmap comes back, neither scaled nor copied.
    EXPECT_EQ(picture->RasterAt(300, 200), bitmap);
}

TEST(PictureCounts, EachEngineCountsOnlyItsOwnRasters) {
    const std::string svg = kRedBar;
    // The totals are static, so the second run would start with the first run's rasters if a new
    // engine did not begin from zero.
    for (int run = 0; run < 2; ++run) {
        TestWorld world;
        EXPECT_EQ(Picture::TotalRasterCount(), 0) << "run " << run;
        EXPECT_EQ(Picture::LargestRasterOvershoot(), 0) << "run " << run;
        std::string error;
        const auto picture = Picture::FromFile("bar", Picture::Format::Svg,
                                               std::vector<std::uint8_t>(svg.begin(), svg.end()), error);
        ASSERT_TRUE(picture) << error;
        picture->RasterAt(80, 40);
        EXPECT_EQ(Picture::TotalRasterCount(), picture->RasterCount());  // loading's probe and the size
    }
}

}  // namespace
}  // namespace Stage::AssetsTest
