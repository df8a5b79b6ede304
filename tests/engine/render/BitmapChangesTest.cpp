// A bitmap tells the box its latest writes changed, so a texture over it (a glyph atlas page)
// takes only that box; the picture drawn stays what a whole upload would show.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tests/engine/render/RenderFixture.h"

namespace Stage::RenderTest {
namespace {

std::vector<std::uint8_t> Block(int w, int h, Rgba c) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < w * h; ++i)
        rgba.insert(rgba.end(), {static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]),
                                 static_cast<std::uint8_t>(c[2]), static_cast<std::uint8_t>(c[3])});
    return rgba;
}

TEST(BitmapChanges, TheBoxCoversTheWritesSinceARevisionWhileTheyAreKnown) {
    Bitmap bitmap(100, 50);
    const auto red = Block(10, 10, kRed);
    bitmap.Write(5, 5, 10, 10, red.data());    // revision 2
    bitmap.Write(90, 45, 10, 10, red.data());  // revision 3, clipped to 10 x 5
    bitmap.Write(-4, 20, 10, 10, red.data());  // revision 4, clipped to 6 x 10
    struct Case {
        std::uint64_t since;
        std::optional<std::array<int, 4>> box;  // x, y, w, h
    };
    const Case cases[] = {
        {4, std::array{0, 0, 0, 0}},      // up to date: nothing to send
        {3, std::array{0, 20, 6, 10}},    // the last write alone
        {2, std::array{0, 20, 100, 30}},  // the last two
        {1, std::array{0, 5, 100, 45}},   // every write since the blank bitmap
        {0, std::nullopt},                // never sent: all of it
        {9, std::nullopt},                // a revision it never had
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.since);
        const std::optional<BitmapBox> box = bitmap.ChangedSince(c.since);
        ASSERT_EQ(box.has_value(), c.box.has_value());
        if (box) {
            EXPECT_EQ((std::array{box->x, box->y, box->width, box->height}), *c.box);
        }
    }
    for (int i = 0; i < 100; ++i) bitmap.Write(0, 0, 1, 1, red.data());
    EXPECT_FALSE(bitmap.ChangedSince(4));  // too far back: the history is kept short
    EXPECT_TRUE(bitmap.ChangedSince(bitmap.Revision() - 10));
}

class BitmapUploadTest : public RenderFixture {};

TEST_F(BitmapUploadTest, PartialAndWholeUploadsShowTheBitmapAsItIs) {
    auto bitmap = std::make_shared<Bitmap>(10, 10, Block(10, 10, kBlue));
    SceneObject* object = SceneObject::Create("Page");
    object->AddComponent<Sprite>()->SetPicture(Picture::FromBitmap("page", bitmap));
    // 10 x 10 picture pixels at 100 pixels per unit: screen pixels (45..54, 95..104).
    EXPECT_EQ(Frame(46, 96), kBlue);
    const auto red = Block(5, 5, kRed);
    bitmap->Write(0, 0, 5, 5, red.data());  // the upper left quarter only
    EXPECT_EQ(Frame(46, 96), kRed);
    EXPECT_EQ(Frame(53, 103), kBlue);
    const auto green = Block(5, 5, kGreen);
    bitmap->Write(5, 5, 5, 5, green.data());  // the lower right quarter, inside the page
    EXPECT_EQ(Frame(53, 103), kGreen);
    EXPECT_EQ(Frame(46, 96), kRed);
    EXPECT_EQ(Frame(51, 96), kBlue);
    for (int i = 0; i < 80; ++i) bitmap->Write(9, 0, 1, 1, green.data());  // past the history
    bitmap->Write(5, 5, 5, 5, red.data());
    EXPECT_EQ(Frame(53, 103), kRed);
    EXPECT_EQ(Frame(54, 95), kGreen);
    EXPECT_EQ(Frame(51, 96), kBlue);
}

}  // namespace
}  // namespace Stage::RenderTest
