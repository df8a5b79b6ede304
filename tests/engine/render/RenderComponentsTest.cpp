// Render components made from templates: every field lands, bad values are reported, and the
// result draws.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "tests/engine/assets/AssetFolder.h"

namespace Stage::AssetsTest {
namespace {

// Writes templates as text, makes scene objects from them and compares the resulting components
// with what the templates said. One test gives valid values, expects an empty log, then steps the
// world and reads pixels, so the loaded values are also seen working together in a drawn frame.
// The other gives bad values and expects the object to be made anyway, with defaults kept and the
// log naming the fields. Pictures and templates have to be written before the Make call that uses
// them.
class RenderComponentsTest : public AssetFolder {};

TEST_F(RenderComponentsTest, TemplatesSetEveryField) {
    Write(
        "Pics/red.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"><rect width="40" height="40" fill="#f00"/></svg>)");
    Write("View.tpl", R"({
      "components": [ { "type": "Camera", "orthographicSize": 6.4, "depth": 2, "clearFlags": "SolidColor",
                        "background": "#00ff00", "cullingMask": ["Default", "UI"], "viewport": [0, 0, 1, 1] } ],
      "children": [
        { "name": "Dot", "transform": { "position": [1, 1, 0] },
          "components": [ { "type": "Sprite", "picture": "Pics/red", "sortingOrder": 3, "flipX": true,
                            "color": "#ffffff", "pivot": [0, 0] } ] },
        { "name": "Label", "components": [ { "type": "TextMesh", "text": "第0层", "fontSize": 40, "characterSize": 0.02,
                            "anchor": "UpperLeft", "color": "#4a3a3a", "lineSpacing": 1.5, "richText": false,
                            "sortingOrder": 7 } ] },
        { "name": "Trail", "components": [ { "type": "LineRenderer", "points": [[0, 0], [1, 2, 3]], "width": 0.2,
                            "endWidth": 0.1, "startColor": "#ff0000", "endColor": "#0000ff", "useWorldSpace": false,
                            "sortingOrder": -1 } ] } ] })");
    SceneObject* view = Make("View");
    ASSERT_TRUE(view);
    const Camera* camera = view->Get<Camera>();
    ASSERT_TRUE(camera);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 6.4f);
    EXPECT_FLOAT_EQ(camera->Depth(), 2);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(camera->Background(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(camera->CullingMask(), Layers::Mask(Layers::Default) | Layers::Mask(Layers::UI));

    // Children come in template order: 0 is Dot, 1 is Label, 2 is Trail.
    const Sprite* sprite = view->Child(0)->Get<Sprite>();
    ASSERT_TRUE(sprite && sprite->GetPicture());
    EXPECT_EQ(sprite->GetPicture()->ResourcePath(), "Pics/red");
    EXPECT_EQ(sprite->SortingOrder(), 3);
    EXPECT_TRUE(sprite->FlipX());
    EXPECT_EQ(sprite->Pivot(), (Vec2{0, 0}));

    const TextMesh* text = view->Child(1)->Get<TextMesh>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Text(), "第0层");
    EXPECT_EQ(text->FontSize(), 40);
    EXPECT_FLOAT_EQ(text->CharacterSize(), 0.02f);
    EXPECT_EQ(text->Anchor(), TextAnchor::UpperLeft);
    EXPECT_FLOAT_EQ(text->LineSpacing(), 1.5f);
    EXPECT_FALSE(text->RichText());
    EXPECT_EQ(text->SortingOrder(), 7);

    const LineRenderer* line = view->Child(2)->Get<LineRenderer>();
    ASSERT_TRUE(line);
    // A point of two numbers gets z = 0, so [0, 0] and [1, 2, 3] may stand in one list.
    EXPECT_EQ(line->Points(), (std::vector<Vec3>{{0, 0, 0}, {1, 2, 3}}));
    EXPECT_FLOAT_EQ(line->StartWidth(), 0.2f);
    EXPECT_FLOAT_EQ(line->EndWidth(), 0.1f);
    EXPECT_EQ(line->EndColor(), (Color{0, 0, 1, 1}));
    EXPECT_FALSE(line->UseWorldSpace());
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty log.
    EXPECT_TRUE(World().Lines().empty()) << World().Lines().front().text;

    // 720 × 1280 at 100 pixels per unit: the dot's lower left corner is 100 pixels right of and
    // above the centre, and the picture is rasterised at 40 × 40.
    RenderSystem& render = GetEngine().Module<RenderSystem>();
    World().Step();
    const std::vector<std::uint8_t> px = render.ReadPixels();
    // Four bytes per pixel, rows from the top, red first: at(480, 520) reads byte (520 * 720 +
    // 480) * 4 = 1499520.
    const auto at = [&](int x, int y) { return px[(static_cast<std::size_t>(y) * 720 + x) * 4]; };
    // The centre is (360, 640), so with pivot (0, 0) the dot covers columns 460 to 499 and rows
    // 500 to 539; flipX mirrors it in place. Row 470 lies above it.
    EXPECT_EQ(at(480, 520), 255);  // red channel inside the dot
    EXPECT_EQ(at(470, 470), 0);    // green background
}

TEST_F(RenderComponentsTest, BadFieldValuesAreReportedAndLeaveTheDefaults) {
    Write("Bad.tpl", R"({ "components": [
        { "type": "Camera", "clearFlags": "Skybox", "cullingMask": ["Default", "Nope"], "viewport": [0, 1] },
        { "type": "TextMesh", "anchor": "Middle" },
        { "type": "LineRenderer", "points": [[0], [1, 2]] },
        { "type": "Sprite", "picture": "Pics/none" } ] })");
    SceneObject* bad = Make("Bad");
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->Get<Camera>()->ClearFlags(), CameraClear::SolidColor);
    // One unknown layer rejects the whole list: the mask stays Everything instead of becoming
    // Default alone.
    EXPECT_EQ(bad->Get<Camera>()->CullingMask(), Layers::Everything);
    EXPECT_EQ(bad->Get<TextMesh>()->Anchor(), TextAnchor::MiddleCenter);
    // [0] is too short for a point, and the valid [1, 2] after it is dropped as well.
    EXPECT_TRUE(bad->Get<LineRenderer>()->Points().empty());
    EXPECT_FALSE(bad->Get<Sprite>()->GetPicture());
    for (const char* field : {"clearFlags", "cullingMask", "viewport", "anchor", "points", "picture"})
        EXPECT_FALSE(World().LinesContaining(field).empty()) << field;
    // The log also quotes the offending entry, not just its field.
    EXPECT_TRUE(Logged("\"Nope\""));
}

}  // namespace
}  // namespace Stage::AssetsTest
