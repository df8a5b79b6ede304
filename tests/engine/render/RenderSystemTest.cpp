// The render pass through the offscreen software device: where sprites land, drawing order,
// cameras (depth, clear flags, culling, viewports), clipping, texture updates, hooks and
// screenshots. The software device gives exact pixels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Errors.h"
#include "engine/render/internal/NullRenderDevice.h"
#include "engine/render/internal/RenderDeviceFactory.h"
#include "tests/engine/render/RenderFixture.h"

namespace Stage::RenderTest {
namespace {

using RenderSystemTest = RenderFixture;

TEST_F(RenderSystemTest, ASpriteLandsWhereTheCameraProjectsIt) {
    AddSprite("Red", kRed, {0.2f, 0.5f});  // screen centre (50, 100) + 20 right, 50 up
    world.Step();
    EXPECT_EQ(Pixel(70, 50), kRed);
    EXPECT_EQ(Pixel(66, 46), kRed);  // 10 × 10 around its centre
    EXPECT_EQ(Pixel(73, 53), kRed);
    EXPECT_EQ(Pixel(64, 50), kGrey);
    EXPECT_EQ(Pixel(76, 50), kGrey);
    EXPECT_EQ(Pixel(50, 100), kGrey);
    EXPECT_EQ(render.DrawnMeshCount(), 1u);

    // The camera moves, the picture moves the other way; the scale grows it.
    camera->GetTransform().SetPosition({0.2f, 0.5f, -10});
    Sprite* big = AddSprite("Big", kBlue, {0.2f, 0.0f});
    big->GetTransform().SetLocalScale({3, 1, 1});
    world.Step();
    EXPECT_EQ(Pixel(50, 100), kRed);
    EXPECT_EQ(Pixel(50, 150), kBlue);
    EXPECT_EQ(Pixel(36, 150), kBlue);  // 30 pixels wide now
    EXPECT_EQ(Pixel(33, 150), kGrey);
}

TEST_F(RenderSystemTest, FlipsMirrorThePicture) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const Rgba c = x < 5 ? (y < 5 ? kRed : kGreen) : kBlue;
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]),
                                     static_cast<std::uint8_t>(c[2]), 255});
        }
    Sprite* sprite = AddSprite("Split", kRed, {0, 0});
    sprite->SetPicture(Picture::FromBitmap("split", std::make_shared<Bitmap>(10, 10, rgba)));
    world.Step();
    EXPECT_EQ(Pixel(46, 96), kRed);     // upper left
    EXPECT_EQ(Pixel(46, 103), kGreen);  // lower left
    EXPECT_EQ(Pixel(53, 100), kBlue);
    sprite->SetFlipX(true);
    world.Step();
    EXPECT_EQ(Pixel(46, 100), kBlue);
    EXPECT_EQ(Pixel(53, 96), kRed);
    sprite->SetFlipY(true);
    world.Step();
    EXPECT_EQ(Pixel(53, 96), kGreen);
}

TEST_F(RenderSystemTest, SortingOrderFirstThenHierarchyOrder) {
    Sprite* red = AddSprite("Red", kRed, {0, 0});
    SceneObject* group = SceneObject::Create("Group");
    AddSprite("Green", kGreen, {0, 0}, 0, group);
    AddSprite("Blue", kBlue, {0, 0}, -1);  // later in the hierarchy but a lower order
    EXPECT_EQ(Frame(50, 100), kGreen);
    group->GetTransform().SetAsFirstSibling();  // the group's subtree now draws before Red
    EXPECT_EQ(Frame(50, 100), kRed);
    red->SetSortingOrder(-2);
    EXPECT_EQ(Frame(50, 100), kGreen);
}

TEST_F(RenderSystemTest, InactiveAndDisabledThingsDrawNothing) {
    Sprite* red = AddSprite("Red", kRed, {0, 0});
    red->SetEnabled(false);
    EXPECT_EQ(Frame(50, 100), kGrey);
    red->SetEnabled(true);
    red->Owner().SetActive(false);
    EXPECT_EQ(Frame(50, 100), kGrey);
    red->Owner().SetActive(true);
    red->SetColor({1, 1, 1, 0});
    EXPECT_EQ(Frame(50, 100), kGrey);
    EXPECT_EQ(render.DrawnMeshCount(), 0u);  // fully transparent: not even sent to the device
    red->SetColor({1, 1, 1, 0.5f});
    EXPECT_NE(Frame(50, 100), kGrey);  // half seen, blended over the grey
    EXPECT_NE(Frame(50, 100), kRed);
    red->SetColor(Color::White());
    EXPECT_EQ(Frame(50, 100), kRed);
    camera->SetEnabled(false);
    EXPECT_EQ(Frame(50, 100), kBlack);  // no camera: a black frame
}

TEST_F(RenderSystemTest, CamerasDrawByDepthAndCullByLayer) {
    Sprite* world0 = AddSprite("WorldThing", kRed, {0.2f, 0});
    Sprite* ui = AddSprite("UiThing", kBlue, {-0.2f, 0});
    ui->Owner().SetLayer(Layers::UI);
    camera->SetCullingMask(Layers::Everything & ~Layers::Mask(Layers::UI));

    Camera* overlay = SceneObject::Create("UiCamera")->AddComponent<Camera>();
    overlay->SetOrthographicSize(1.0f);
    overlay->SetDepth(5);
    overlay->SetCullingMask(Layers::Mask(Layers::UI));
    overlay->SetClearFlags(CameraClear::DepthOnly);
    world.Step();
    EXPECT_EQ(Pixel(70, 100), kRed);   // the main camera's
    EXPECT_EQ(Pixel(30, 100), kBlue);  // the UI camera's, over the main camera's picture
    EXPECT_EQ(Pixel(50, 20), kGrey);

    overlay->SetClearFlags(CameraClear::SolidColor);
    overlay->SetBackground(ToColor(kGreen));
    world.Step();
    EXPECT_EQ(Pixel(70, 100), kGreen);  // cleared away by the later camera
    EXPECT_EQ(Pixel(30, 100), kBlue);

    overlay->SetDepth(-5);  // now it draws first and the main camera clears it away
    world.Step();
    EXPECT_EQ(Pixel(30, 100), kGrey);
    EXPECT_EQ(Pixel(70, 100), kRed);
    (void)world0;
}

TEST_F(RenderSystemTest, AViewportClearsAndDrawsOnlyItsPartOfTheScreen) {
    AddSprite("Red", kRed, {0, 0});           // main camera: rows 95..104
    AddSprite("Blue", kBlue, {0.3f, 0.55f});  // main camera: rows 40..49; outside the lower view
    Camera* bottom = SceneObject::Create("Bottom")->AddComponent<Camera>();
    bottom->SetDepth(1);
    bottom->SetViewport({0, 0, 1, 0.5f});  // the lower half: rows 100..199
    bottom->SetOrthographicSize(0.5f);     // still 100 pixels per unit
    bottom->SetBackground(ToColor(kGreen));
    bottom->GetTransform().SetPosition({0, -0.3f, 0});
    world.Step();
    EXPECT_EQ(Pixel(50, 20), kGrey);
    EXPECT_EQ(Pixel(50, 97), kRed);     // above the lower view: the main camera's picture stays
    EXPECT_EQ(Pixel(50, 102), kGreen);  // inside it: cleared
    EXPECT_EQ(Pixel(50, 120), kRed);    // the lower camera's own view of the sprite
    EXPECT_EQ(Pixel(50, 199), kGreen);
    EXPECT_EQ(Pixel(80, 45), kBlue);
    EXPECT_EQ(Pixel(80, 65), kGrey);  // the lower camera's blue sprite is clipped to its view
}

/// A full-screen quad of vertex colours, clipped to a world rectangle.
class ClippedQuad : public Renderable {
public:
    std::optional<WorldRect> clip;
    void CollectDraws(const DrawContext&, std::vector<DrawMesh>& out) override {
        DrawMesh mesh;
        mesh.AddQuad({-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {0, 0, 1, 1});
        mesh.clip = clip;
        out.push_back(std::move(mesh));
    }
};

TEST_F(RenderSystemTest, ClipRectanglesLimitAMesh) {
    auto* quad = SceneObject::Create("Quad")->AddComponent<ClippedQuad>();
    quad->clip = WorldRect{0, 0, 0.2f, 0.1f};  // pixels 50..69 across, 90..99 down
    world.Step();
    EXPECT_EQ(Pixel(55, 95), kBlue);
    EXPECT_EQ(Pixel(69, 90), kBlue);
    EXPECT_EQ(Pixel(70, 95), kGrey);
    EXPECT_EQ(Pixel(55, 100), kGrey);
    EXPECT_EQ(Pixel(49, 95), kGrey);
    quad->clip.reset();
    EXPECT_EQ(Frame(5, 5), kBlue);
}

/// Counts how often it was asked for meshes; its bounds are a unit square around its position.
class CountedSquare : public Renderable {
public:
    int built = 0;
    void CollectDraws(const DrawContext&, std::vector<DrawMesh>&) override { ++built; }
    bool CullBounds(WorldRect& bounds) const override {
        const Vec3 p = GetTransform().Position();
        bounds = {p.x - 0.5f, p.y - 0.5f, 1, 1};
        return true;
    }
};

TEST_F(RenderSystemTest, WhatLiesOutsideTheViewIsNeitherBuiltNorDrawn) {
    // The view is 1 × 2 units around the origin.
    const struct {
        Vec2 at;
        bool built;
    } cases[] = {{{0, 0}, true},      {{0, 1.4f}, true},  {{0.9f, -1.2f}, true},
                 {{0, -1.6f}, false}, {{1.2f, 0}, false}, {{0, -500}, false}};
    std::vector<CountedSquare*> squares;
    for (const auto& c : cases) {
        SceneObject* object = SceneObject::Create("Square");
        object->GetTransform().SetPosition({c.at.x, c.at.y, 0});
        squares.push_back(object->AddComponent<CountedSquare>());
    }
    world.Step();
    for (std::size_t i = 0; i < squares.size(); ++i)
        EXPECT_EQ(squares[i]->built, cases[i].built ? 1 : 0) << cases[i].at.x << ", " << cases[i].at.y;
    // Sprites know their bounds; one moved away stops drawing, one moved back draws again.
    Sprite* near = AddSprite("Near", kRed, {0, 0});
    Sprite* far = AddSprite("Far", kBlue, {0, -40});
    world.Step();
    EXPECT_EQ(render.DrawnMeshCount(), 1u);
    far->GetTransform().SetPosition({0.3f, 0, 0});
    near->GetTransform().SetPosition({40, 0, 0});
    EXPECT_EQ(Frame(80, 100), kBlue);
    EXPECT_EQ(render.DrawnMeshCount(), 1u);
}

TEST_F(RenderSystemTest, ChangedBitmapsAreUploadedAgainAndDeadOnesForgotten) {
    auto bitmap = std::make_shared<Bitmap>(10, 10);
    std::vector<std::uint8_t> red(400);
    for (std::size_t i = 0; i < red.size(); i += 4) red[i] = 255, red[i + 3] = 255;
    bitmap->Write(0, 0, 10, 10, red.data());
    Sprite* sprite = AddSprite("Live", kRed, {0, 0});
    sprite->SetPicture(Picture::FromBitmap("live", bitmap));
    EXPECT_EQ(Frame(50, 100), kRed);
    const std::uint8_t green[16] = {0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255};
    bitmap->Write(4, 4, 2, 2, green);  // the sprite's centre
    EXPECT_EQ(Frame(50, 100), kGreen);
    EXPECT_EQ(Pixel(46, 96), kRed);

    sprite->SetPicture(nullptr);
    bitmap.reset();
    world.Step(130);  // long enough for a sweep of dead textures
    EXPECT_EQ(render.Device().CachedTextureCount(), 0u);
}

TEST_F(RenderSystemTest, PreRenderHooksRunBeforeTheCamerasDraw) {
    Sprite* red = AddSprite("Red", kRed, {0, 0});
    int calls = 0;
    const RenderSystem::HookId id = render.AddPreRenderHook([&] {
        ++calls;
        red->GetTransform().SetPosition({0.3f, 0, 0});
    });
    EXPECT_EQ(Frame(80, 100), kRed);
    EXPECT_EQ(calls, 1);
    render.RemovePreRenderHook(id);
    red->GetTransform().SetPosition({0, 0, 0});
    EXPECT_EQ(Frame(50, 100), kRed);
    EXPECT_EQ(calls, 1);
}

TEST_F(RenderSystemTest, ScreenshotsAreValidPngsOfTheScreen) {
    const auto dir = world.DataDir();
    std::string error;
    EXPECT_FALSE(render.SaveScreenshot((dir / "early.png").string(), error));
    EXPECT_NE(error.find("no frame has been drawn yet"), std::string::npos);

    AddSprite("Red", kRed, {0, 0});
    world.Step();
    const auto path = dir / "shot.png";
    ASSERT_TRUE(render.SaveScreenshot(path.string(), error)) << error;
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 8),
              (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}));
    const std::shared_ptr<Picture> shot = Picture::FromFile("shot", Picture::Format::Png, bytes, error);
    ASSERT_TRUE(shot) << error;
    EXPECT_EQ(shot->Size(), (Vec2{100, 200}));
    EXPECT_EQ(shot->RasterAt(100, 200)->Pixels(), render.ReadPixels());

    const auto bad = dir / "no-such-folder" / "shot.png";
    EXPECT_FALSE(render.SaveScreenshot(bad.string(), error));
    EXPECT_NE(error.find(bad.string()), std::string::npos) << error;
}

TEST_F(RenderSystemTest, OnDemandFramesAreLaidOutEveryFrameButDrawnOnlyWhenRead) {
    render.SetDrawOnDemand(true);
    int hookRuns = 0;
    render.AddPreRenderHook([&] { ++hookRuns; });
    Sprite* sprite = AddSprite("Red", kRed, {0, 0});
    world.Step();
    world.Step();
    EXPECT_EQ(hookRuns, 2);
    EXPECT_EQ(render.FramesRendered(), 0);

    // A read draws the scene as it stands now, once per frame.
    sprite->GetTransform().SetPosition({0.2f, 0, 0});
    EXPECT_EQ(Pixel(70, 100), kRed);
    EXPECT_EQ(Pixel(50, 100), kGrey);
    EXPECT_EQ(render.FramesRendered(), 1);
    std::string error;
    EXPECT_TRUE(render.SaveScreenshot((world.DataDir() / "shot.png").string(), error)) << error;
    EXPECT_EQ(render.FramesRendered(), 1);

    render.SetDrawOnDemand(false);
    world.Step();
    EXPECT_EQ(render.FramesRendered(), 2);
}

TEST_F(RenderSystemTest, TheNullDeviceDrawsNothingAndSaysSo) {
    render.ReplaceDevice(CreateRenderDevice({RenderBackend::Null, 100, 200, ""}));
    AddSprite("Red", kRed, {0, 0});
    EXPECT_EQ(Frame(50, 100), kBlack);
    std::string error;
    EXPECT_FALSE(render.SaveScreenshot((world.DataDir() / "x.png").string(), error));
    EXPECT_NE(error.find("null renderer"), std::string::npos);
    EXPECT_THROW(CreateRenderDevice({RenderBackend::Offscreen, 0, 10, ""}), InvalidOperationError);
}

}  // namespace
}  // namespace Stage::RenderTest
