// Pictures are rasterised for the size they rest at on screen: a tween or a clip scaling a
// sprite or a UI image scales the raster it has, as a GPU scales a texture.
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/engine/render/RenderFixture.h"

namespace Stage::RenderTest {
namespace {

std::shared_ptr<Picture> RedSquare() {
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">)"
                            R"(<rect width="20" height="20" fill="#ff0000"/></svg>)";
    std::string error;
    auto picture = Picture::FromFile("red", Picture::Format::Svg, {svg.begin(), svg.end()}, error);
    EXPECT_TRUE(picture) << error;
    return picture;
}

class RasterReuseTest : public RenderFixture {};

TEST_F(RasterReuseTest, AScaleTweenReusesTheRasterOfTheRestingSize) {
    SceneObject* parent = SceneObject::Create("Parent");
    parent->GetTransform().SetLocalScale({2, 2, 1});  // rests at 40 × 40 pixels
    Sprite* sprite = AddSprite("Pulse", kRed, {0, 0}, 0, parent);
    const auto picture = RedSquare();
    sprite->SetPicture(picture);
    const std::int64_t loaded = picture->RasterisedPixels();
    world.Step();
    Tween::LocalScale(sprite->GetTransform(), 1.5f, 0.5f);
    for (int frame = 0; frame < 40; ++frame) {
        world.Step();
        render.ReadPixels();  // draws the frame
    }
    EXPECT_EQ(picture->RasterCount(), 1);
    EXPECT_EQ(picture->RasterisedPixels(), loaded + 40 * 40);
    EXPECT_EQ(Pixel(50 + 28, 100), kRed);  // shown at 60 × 60
    // Set for good, the new size gets its own raster.
    sprite->GetTransform().SetLocalScale({1.5f, 1.5f, 1});
    world.Step();
    render.ReadPixels();
    EXPECT_EQ(picture->RasterisedPixels(), loaded + 40 * 40 + 60 * 60);
}

TEST_F(RasterReuseTest, AScaledUiImageKeepsItsRasterToo) {
    SceneObject* root = SceneObject::Create("Canvas");
    root->AddComponent<Canvas>();
    SceneObject* icon = SceneObject::Create("Icon", root);
    Image* image = icon->AddComponent<Image>();
    const auto picture = RedSquare();
    image->SetPicture(picture);
    image->SetNativeSize();
    world.Step();
    render.ReadPixels();
    const std::int64_t count = picture->RasterCount();
    EXPECT_EQ(count, 1);  // drawn once at rest
    Tween::LocalScale(icon->GetTransform(), 1.3f, 0.3f);
    for (int frame = 0; frame < 30; ++frame) {
        world.Step();
        render.ReadPixels();
    }
    EXPECT_EQ(picture->RasterCount(), count);
}

}  // namespace
}  // namespace Stage::RenderTest
