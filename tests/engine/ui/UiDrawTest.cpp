// The canvas drawn for real by a UI camera through the headless render system.
#include <gtest/gtest.h>

#include <array>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectClip.h"
#include "tests/engine/ui/UiTestKit.h"

namespace Stage {
namespace {

using Rgba = std::array<int, 4>;

// Renders a canvas with the headless render system and compares single pixels of the result. The
// fixture sets up a 100 by 200 screen, a main camera that paints it grey, and a UI camera that
// draws the canvas on top. The reference resolution of 50 by 100 makes a canvas unit two pixels. A
// test adds elements with Box, steps the world once to draw the frame, and then reads it back
// through Pixel.
class UiDraw : public testing::Test {
protected:
    UiDraw() : world(UiTest::Screen(100, 200)), render(world.GetEngine().Module<RenderSystem>()) {
        auto* main = SceneObject::Create("Main Camera")->AddComponent<Camera>();
        main->SetBackground({0.5f, 0.5f, 0.5f, 1});
        root = SceneObject::Create("UiRoot");
        // Moves the UI camera and the canvas, both children of this object, away from the main
        // camera, which stays where it was created.
        root->GetTransform().SetPosition({0, 1000, 0});
        auto* ui = SceneObject::Create("UiCamera", root)->AddComponent<Camera>();
        // Clears depth but not colour, so the grey of the main camera remains wherever no element
        // draws. The depth of 10 puts this camera after the main one.
        ui->SetClearFlags(CameraClear::DepthOnly);
        ui->SetCullingMask(Layers::Mask(Layers::UI));
        ui->SetDepth(10);
        canvasObject = SceneObject::Create("UiCanvas", root);
        canvasObject->SetLayer(Layers::UI);
        canvasObject->ReplaceTransform<UiRect>();
        auto* canvas = canvasObject->AddComponent<Canvas>();
        canvas->SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
        canvas->SetRenderCamera(ui);
        auto* scaler = canvasObject->AddComponent<CanvasScaler>();
        scaler->SetScaleMode(UiScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({50, 100});  // two screen pixels per canvas unit
    }

    // The UI camera's mask admits just Layers::UI, yet these boxes stay on layer 0 and are
    // expected in the picture: the canvas's layer decides, not the element's own.
    Image& Box(const std::string& name, Vec2 at, Vec2 size, Color color, SceneObject* parent = nullptr) {
        SceneObject* o = SceneObject::Create(name, parent ? parent : canvasObject);  // layer 0 on purpose
        auto& rect = o->ReplaceTransform<UiRect>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
        Image* image = o->AddComponent<Image>();
        image->SetColor(color);
        return *image;
    }

    /// Top left origin, like the picture's rows.
    Rgba Pixel(int x, int y) {
        const std::vector<std::uint8_t> px = render.ReadPixels();
        // Rows of 100 pixels with four bytes each, so the 100 must match the screen width given in
        // the constructor. Pixel(5, 5) starts at byte (5 * 100 + 5) * 4 = 2020. There is no bounds
        // check.
        const std::size_t i = (static_cast<std::size_t>(y) * 100 + static_cast<std::size_t>(x)) * 4;
        return {px[i], px[i + 1], px[i + 2], px[i + 3]};
    }

    // Must stay declared before render, which is initialised from this world's engine.
    TestWorld world;
    RenderSystem& render;
    SceneObject* root = nullptr;
    SceneObject* canvasObject = nullptr;
};

TEST_F(UiDraw, GraphicsDrawWhereTheirRectsAreInHierarchyOrder) {
    // Canvas 50 × 100 units; a 10 × 10 box in its upper left corner is 20 × 20 pixels.
    Box("Red", {-20, 45}, {10, 10}, {1, 0, 0, 1});
    Box("Blue", {0, 0}, {20, 20}, {0, 0, 1, 1});
    Box("Green", {5, 0}, {20, 20}, {0, 1, 0, 1});  // later sibling draws over Blue
    world.Step();
    EXPECT_EQ(Pixel(5, 5), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(Pixel(25, 5), (Rgba{128, 128, 128, 255}));
    // Blue covers columns 30 to 70 and Green 40 to 80, so column 35 is Blue alone, while 55 and 65
    // lie where both overlap.
    EXPECT_EQ(Pixel(35, 100), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(Pixel(55, 100), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(Pixel(65, 100), (Rgba{0, 255, 0, 255}));
}

TEST_F(UiDraw, ClipAndFillCutTheDrawnPixels) {
    SceneObject* viewport = SceneObject::Create("Viewport", canvasObject);
    auto& rect = viewport->ReplaceTransform<UiRect>();
    rect.SetSizeDelta({20, 20});
    viewport->AddComponent<RectClip>();
    Box("Inside", {0, 15}, {20, 20}, {1, 0, 0, 1}, viewport);  // its lower half is in the viewport
    Image& bar = Box("Bar", {0, -30}, {50, 10}, {0, 1, 0, 1});
    bar.SetType(ImageType::Filled);
    bar.SetFillAmount(0.4f);
    world.Step();
    // The box spans canvas y 5 to 25 and the viewport ends at 10. Row = 100 - 2 * y, so the box
    // would cover rows 50 to 90 and the clip leaves 80 to 90.
    EXPECT_EQ(Pixel(50, 85), (Rgba{255, 0, 0, 255}));      // inside the viewport
    EXPECT_EQ(Pixel(50, 75), (Rgba{128, 128, 128, 255}));  // above it: clipped
    EXPECT_EQ(Pixel(38, 160), (Rgba{0, 255, 0, 255}));     // within the first 40 of 100 pixels
    EXPECT_EQ(Pixel(42, 160), (Rgba{128, 128, 128, 255}));
}

}  // namespace
}  // namespace Stage
