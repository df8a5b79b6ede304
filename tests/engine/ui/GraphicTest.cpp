// What graphics hand to the renderer: filled images, text quads and mesh modifiers, tints,
// clipping, and the sort key.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestKit.h"

namespace Stage {
namespace {

using UiTest::Kit;

// Builds graphics on a test canvas and inspects the meshes they produce, mostly by bounding box,
// vertex count and colour. Meshes from BuildModifiedMesh are in the element's own units around its
// rect, while those gathered by Collect are placed in the world and carry the clip. The button
// tests drive the pointer instead and read the colour or picture the image would show. Tests that
// depend on placement or on pointer input step the world first.
struct Extent {
    // The bounds start inside out so that the first vertex replaces all four. A mesh with no
    // vertices keeps them that way, and its width comes out negative.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
};

Extent ExtentOf(const DrawMesh& mesh) {
    Extent e;
    for (const DrawVertex& v : mesh.vertices) {
        e.minX = std::min(e.minX, v.position.x);
        e.maxX = std::max(e.maxX, v.position.x);
        e.minY = std::min(e.minY, v.position.y);
        e.maxY = std::max(e.maxY, v.position.y);
    }
    return e;
}

// Gathers the draws as a renderer would, which needs a camera for the context. Every call creates
// another camera object, so the scene grows with each use.
std::vector<DrawMesh> Collect(Renderable& r) {
    Camera* camera = SceneObject::Create("Cam")->AddComponent<Camera>();
    std::vector<DrawMesh> out;
    r.CollectDraws(DrawContext{*camera, 1.0f}, out);
    return out;
}

TEST(Image, FilledHorizontallyShowsThatPartOfTheRectAndPicture) {
    Kit kit;
    Image& bar = kit.Box("Bar", {0, 0}, {500, 40});
    bar.SetType(ImageType::Filled);
    bar.SetFillAmount(0.4f);
    kit.world.Step();
    const DrawMesh left = bar.BuildModifiedMesh(1);
    const Extent e = ExtentOf(left);
    // 0.4 of 500 is 200 units, running from the left edge at -250 to -50.
    EXPECT_NEAR(e.maxX - e.minX, 200, 1e-3);
    EXPECT_NEAR(e.minX, -250, 1e-3);
    // The largest u is 0.4 as well, which shows that the picture is cut off at the fill edge and
    // not squeezed into the narrower bar.
    EXPECT_NEAR(std::max_element(left.vertices.begin(), left.vertices.end(),
                                 [](auto& a, auto& b) { return a.uv.x < b.uv.x; })
                    ->uv.x,
                0.4f, 1e-5);
    bar.SetFillOrigin(FillOrigin::RightOrTop);
    const Extent r = ExtentOf(bar.BuildModifiedMesh(1));
    // Filled from the right, the same 200 units run from 50 to the right edge at 250.
    EXPECT_NEAR(r.minX, 50, 1e-3);
    EXPECT_NEAR(r.maxX, 250, 1e-3);
    bar.SetFillAmount(0);
    // An empty fill gives no vertices at all rather than a quad of zero width.
    EXPECT_TRUE(bar.BuildModifiedMesh(1).vertices.empty());
    // Amounts above the range are held at 1, a full bar.
    bar.SetFillAmount(7);
    EXPECT_EQ(bar.FillAmount(), 1.0f);
}

TEST(Image, WorldMeshSitsWhereTheRectIsOnTheCanvas) {
    Kit kit;
    Image& box = kit.Box("Box", {100, 50}, {20, 10});
    box.SetColor({1, 0, 0, 0.5f});
    kit.world.Step();
    const auto meshes = Collect(box);
    ASSERT_EQ(meshes.size(), 1u);
    const Extent e = ExtentOf(meshes[0]);
    // Overlay canvases live in screen pixels: centre (360, 640).
    EXPECT_NEAR(e.minX, 450, 1e-3);
    // The top edge is 640 + 50 + 5 = 695, and the left edge above is 360 + 100 - 10 = 450.
    EXPECT_NEAR(e.maxY, 695, 1e-3);
    EXPECT_EQ(meshes[0].vertices[0].color, (Color{1, 0, 0, 0.5f}));
    // There is no RectClip above the box, so the draw carries no clip at all.
    EXPECT_FALSE(meshes[0].clip.has_value());
}

TEST(Image, PreserveAspectAndNativeSizeFollowThePicture) {
    Kit kit;
    auto bitmap = std::make_shared<Bitmap>(40, 20);
    Image& image = kit.Box("Pic", {0, 0}, {100, 100});
    image.SetPicture(Picture::FromBitmap("pic", bitmap));
    image.SetPreserveAspect(true);
    // The picture is twice as wide as high, so in a 100x100 rect the width is the limit and the
    // height becomes 50.
    const Extent e = ExtentOf(image.BuildModifiedMesh(1));
    EXPECT_NEAR(e.maxX - e.minX, 100, 1e-3);
    EXPECT_NEAR(e.maxY - e.minY, 50, 1e-3);
    image.SetNativeSize();
    EXPECT_EQ(static_cast<UiRect&>(image.GetTransform()).Size(), (Vec2{40, 20}));
}

TEST(RectClip, ClipsDrawingAndHitsToTheViewport) {
    Kit kit;
    auto& viewport = kit.Rect("Viewport", {0, 0}, {100, 100});
    viewport.Owner().AddComponent<RectClip>();
    // The item covers y 30 to 130 and the viewport -50 to 50, so only the strip from 30 to 50 is
    // visible.
    Image& item = kit.Box("Item", {0, 80}, {100, 100}, &viewport.Owner());
    auto* clicks = item.Owner().AddComponent<UiTest::ClickCounter>();
    kit.world.Step();
    const auto meshes = Collect(item);
    ASSERT_EQ(meshes.size(), 1u);
    ASSERT_TRUE(meshes[0].clip.has_value());
    EXPECT_NEAR(meshes[0].clip->x, 310, 1e-3);
    // The clip is the whole viewport, 100 high and starting at x 360 - 50 = 310, not just the
    // 20-unit strip shared with the item.
    EXPECT_NEAR(meshes[0].clip->height, 100, 1e-3);
    kit.world.Click(kit.OnScreen({0, 110}));  // on the item, outside the viewport
    EXPECT_EQ(clicks->clicks, 0);
    // At y 40 the point lies in both the item and the viewport, so this click counts.
    kit.world.Click(kit.OnScreen({0, 40}));
    EXPECT_EQ(clicks->clicks, 1);
}

TEST(Text, BuildsOneQuadPerGlyphAndModifiersChangeThem) {
    Kit kit;
    auto& rect = kit.Rect("Label", {0, 0}, {400, 60});
    Text* text = rect.Owner().AddComponent<Text>();
    text->SetText("Layer 0");
    text->SetFontSize(30);
    text->SetColor({1, 1, 1, 1});
    const DrawMesh plain = text->BuildModifiedMesh(1);
    ASSERT_EQ(plain.vertices.size(), 6u * 4);  // the blank draws nothing
    EXPECT_TRUE(plain.bitmap != nullptr);
    EXPECT_GT(text->PreferredWidth(), 30);

    auto* shadow = rect.Owner().AddComponent<Shadow>();
    shadow->SetEffectColor({0, 0, 0, 1});
    shadow->SetEffectDistance({2, -2});
    const DrawMesh shaded = text->BuildModifiedMesh(1);
    // Six glyphs of four vertices make 24, and the shadow's copy brings them to 48. The original
    // text therefore starts at index 24.
    ASSERT_EQ(shaded.vertices.size(), plain.vertices.size() * 2);
    // The copy comes first (drawn below), offset and black; the original follows unchanged.
    EXPECT_NEAR(shaded.vertices[0].position.x, plain.vertices[0].position.x + 2, 1e-4);
    EXPECT_NEAR(shaded.vertices[0].position.y, plain.vertices[0].position.y - 2, 1e-4);
    EXPECT_EQ(shaded.vertices[0].color, (Color{0, 0, 0, 1}));
    EXPECT_EQ(shaded.vertices[plain.vertices.size()].color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(shaded.indices.size(), plain.indices.size() * 2);

    // Switched off before the outline is added, since otherwise both modifiers would multiply the
    // vertices. A disabled modifier must leave the mesh as it was.
    shadow->SetEnabled(false);
    EXPECT_EQ(text->BuildModifiedMesh(1).vertices.size(), plain.vertices.size());
    rect.Owner().AddComponent<Outline>();
    // The outline draws four copies around the original, so 24 vertices become 120.
    EXPECT_EQ(text->BuildModifiedMesh(1).vertices.size(), plain.vertices.size() * 5);
    text->SetText("");
    EXPECT_TRUE(text->BuildModifiedMesh(1).vertices.empty());
}

TEST(Text, LaysOutCjkAndWrapsInsideTheRect) {
    Kit kit;
    auto& rect = kit.Rect("Label", {0, 0}, {100, 200});
    Text* text = rect.Owner().AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("第0层 床 0");
    const DrawMesh mesh = text->BuildModifiedMesh(2);
    // Five characters are not blank, and each needs a quad of four vertices.
    EXPECT_GE(mesh.vertices.size(), 5u * 4);
    text->SetText("a long line of words that cannot fit in one hundred units");
    const Extent wrapped = ExtentOf(text->BuildModifiedMesh(1));
    EXPECT_LE(wrapped.maxX - wrapped.minX, 100.5f);
    // More than twice the font size of 20, which a single line cannot reach, so the text must have
    // wrapped.
    EXPECT_GT(wrapped.maxY - wrapped.minY, 40);
}

TEST(Button, ColourTintFollowsHoverPressAndDisable) {
    Kit kit;
    Image& image = kit.Box("Btn", {0, 0}, {100, 100});
    auto* button = image.Owner().AddComponent<Button>();
    ColorBlock colors;
    colors.highlighted = {0.5f, 0.5f, 0.5f, 1};
    colors.pressed = {0.25f, 0.25f, 0.25f, 1};
    colors.disabled = {1, 1, 1, 0.5f};
    // With no fade the tint changes at once, so the colour can be read straight after each pointer
    // event.
    colors.fadeDuration = 0;
    button->SetColors(colors);
    kit.world.Step();
    EXPECT_EQ(image.DrawnColor(), Color::White());
    kit.world.PointerMove(kit.OnScreen({0, 0}));
    EXPECT_EQ(image.DrawnColor(), colors.highlighted);
    kit.world.PointerDown(kit.OnScreen({0, 0}));
    EXPECT_EQ(image.DrawnColor(), colors.pressed);
    kit.world.PointerUp(kit.OnScreen({0, 0}));
    button->SetInteractable(false);
    // The pointer is still over the button, so disabled must win over highlighted.
    EXPECT_EQ(image.DrawnColor().a, 0.5f);
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    kit.world.Click(kit.OnScreen({0, 0}));
    EXPECT_EQ(clicks, 0);
}

TEST(Button, ColourFadesOverItsDuration) {
    Kit kit;
    Image& image = kit.Box("Btn", {0, 0}, {100, 100});
    auto* button = image.Owner().AddComponent<Button>();
    ColorBlock colors;
    colors.highlighted = {0, 0, 0, 1};
    colors.fadeDuration = 0.5f;
    button->SetColors(colors);
    kit.world.Step();
    kit.world.PointerMove(kit.OnScreen({0, 0}));
    kit.world.StepSeconds(0.25);
    // Halfway through a fade from white to black, red should be near 0.5. The wide bounds allow
    // for step timing while ruling out both end values.
    EXPECT_GT(image.DrawnColor().r, 0.1f);
    EXPECT_LT(image.DrawnColor().r, 0.9f);
    kit.world.StepSeconds(0.5);
    // After 0.75 seconds in all, past the 0.5 second fade, the colour must rest exactly on its
    // target.
    EXPECT_EQ(image.DrawnColor().r, 0);
}

TEST(Button, PictureSwapShowsTheStatePictureAndKeepsTheOwnOne) {
    Kit kit;
    Image& image = kit.Box("Btn", {0, 0}, {100, 100});
    auto normal = Picture::FromBitmap("normal", std::make_shared<Bitmap>(2, 2));
    auto pressed = Picture::FromBitmap("pressed", std::make_shared<Bitmap>(2, 2));
    image.SetPicture(normal);
    auto* button = image.Owner().AddComponent<Button>();
    button->SetTransition(Transition::PictureSwap);
    PictureState pictures;
    // Only the pressed picture is filled in; in the other states the image falls back to its own.
    pictures.pressed = pressed;
    button->SetPictures(pictures);
    kit.world.Step();
    kit.world.PointerDown(kit.OnScreen({0, 0}));
    EXPECT_EQ(image.ShownPicture(), pressed);
    // The swap changes what is shown and not the picture that was set, so nothing has to be
    // restored on release.
    EXPECT_EQ(image.GetPicture(), normal);
    kit.world.PointerUp(kit.OnScreen({0, 0}));
    // Moved off the button as well, so that neither press nor hover applies.
    kit.world.PointerMove(kit.OnScreen({300, 300}));
    EXPECT_EQ(image.ShownPicture(), normal);
}

TEST(Graphic, SortKeyIsTheCanvasSortingOrder) {
    Kit kit;
    kit.canvas->SetSortingOrder(7);
    Image& image = kit.Box("B", {0, 0}, {10, 10});
    // The image never had an order set; the 7 comes from the canvas it sits on.
    EXPECT_EQ(image.DrawOrder().sortingOrder, 7);
}

}  // namespace
}  // namespace Stage
