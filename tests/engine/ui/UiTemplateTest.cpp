// Screens built from templates: every UI kind by its registered name with its fields and paths.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/internal/UiComponents.h"
#include "tests/engine/ui/UiTestKit.h"

namespace Stage {
namespace {

// Builds UI objects from JSON text: Template::Json parses it, Template wraps it and Instantiate
// creates the tree under the kit's canvas. The component types must be registered first, since the
// JSON refers to them only by name. The first test then steps the world and drives the result with
// pointer input, so references and colours are checked in use. Children are fetched by index, so
// their order in the JSON must match the indices in the test.
const char* const kScreen = R"({
  "name": "TestPanel",
  "components": [ { "type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] } ],
  "children": [
    { "name": "Img_Progress", "components": [
        { "type": "UiRect", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
          "anchoredPosition": [0, -20], "sizeDelta": [500, 40] },
        { "type": "Image", "imageType": "filled", "color": "#ff8000", "fillAmount": 0.4, "raycastTarget": false } ] },
    { "name": "Btn_Ok", "components": [
        { "type": "UiRect", "sizeDelta": [200, 80] },
        { "type": "Image", "color": [1, 1, 1, 1] },
        { "type": "Button", "transition": "colorTint", "pressedColor": "#808080", "fadeDuration": 0,
          "targetGraphic": "." } ],
      "children": [
        { "name": "Lab_Ok", "components": [
            { "type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
            { "type": "Text", "text": "Layer 0", "fontSize": 28, "alignment": "MiddleCenter",
              "raycastTarget": false },
            { "type": "Outline", "effectColor": "#000000", "effectDistance": [1, 1] } ] } ] },
    { "name": "Slider_Volume", "components": [
        { "type": "UiRect", "anchoredPosition": [0, -200], "sizeDelta": [400, 30] },
        { "type": "Slider", "minValue": 0, "maxValue": 10, "value": 4, "wholeNumbers": true,
          "fillRect": "Fill", "direction": "leftToRight" } ],
      "children": [ { "name": "Fill", "components": [ { "type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 1] } ] } ] },
    { "name": "Tgl_Sound", "components": [
        { "type": "UiRect", "anchoredPosition": [0, 200], "sizeDelta": [60, 60] },
        { "type": "Image" },
        { "type": "Toggle", "isOn": false, "graphic": "Check" } ],
      "children": [ { "name": "Check", "components": [ { "type": "UiRect" }, { "type": "Image", "raycastTarget": false } ] } ] }
  ]
})";

TEST(UiTemplates, BuildAWorkingScreenFromRegisteredNames) {
    RegisterUiComponents();
    UiTest::Kit kit;
    Template screen("Tests/TestPanel", Template::Json::parse(kScreen));
    SceneObject* panel = Instantiate(screen, kit.canvasObject);
    kit.world.Step();
    ASSERT_NE(panel, nullptr);
    // Both messages are looked for in the log because a mistyped name need not fail a later
    // expectation: the outline's fields, for example, are not read back below.
    EXPECT_FALSE(kit.world.HasLine("unknown field"));
    EXPECT_FALSE(kit.world.HasLine("Unknown component"));

    auto* progress = panel->Child(0)->Get<Image>();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->Type(), ImageType::Filled);
    EXPECT_FLOAT_EQ(progress->FillAmount(), 0.4f);
    EXPECT_FALSE(progress->RaycastTarget());
    // The green part of #ff8000 is 0x80, so 128 of 255.
    EXPECT_NEAR(progress->GetColor().g, 128.0f / 255, 1e-3);
    // Anchored to the top of the full-screen panel.
    const auto corners = static_cast<UiRect&>(progress->GetTransform()).WorldCorners();
    // Anchor and pivot are both at the top edge, so an offset of -20 puts the image's upper edge
    // at 1260 and, at 40 high, its lower edge at 1220.
    EXPECT_NEAR(corners[1].y, 1280 - 20, 1e-3);

    SceneObject* ok = panel->Child(1);
    auto* button = ok->Get<Button>();
    ASSERT_NE(button, nullptr);
    // The path "." leads to the object that holds the button, hence its own image.
    EXPECT_EQ(button->TargetGraphic(), ok->Get<Image>());
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    // The button has no anchoredPosition and sits at the canvas centre. Its label covers it but is
    // no raycast target, so the press reaches the button's image.
    kit.world.PointerDown(kit.OnScreen({0, 0}));
    // The white image is tinted with #808080. With a fadeDuration of 0 the tint is complete at
    // once, so no step is needed before reading it.
    EXPECT_NEAR(ok->Get<Image>()->DrawnColor().r, 128.0f / 255, 1e-3);
    kit.world.PointerUp(kit.OnScreen({0, 0}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ok->Child(0)->Get<Text>()->GetText(), "Layer 0");
    EXPECT_EQ(ok->Child(0)->Get<Text>()->Alignment(), TextAnchor::MiddleCenter);

    auto* slider = panel->Child(2)->Get<Slider>();
    EXPECT_EQ(slider->Value(), 4);
    ASSERT_NE(slider->FillRect(), nullptr);
    // Value 4 in the range 0 to 10 is 0.4 of the way, which the slider writes into the fill's
    // right anchor.
    EXPECT_NEAR(slider->FillRect()->AnchorMax().x, 0.4f, 1e-5);

    auto* toggle = panel->Child(3)->Get<Toggle>();
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(toggle->CheckGraphic(), panel->Child(3)->Child(0)->Get<Image>());
    // A toggle that is off hides its check by drawing it with alpha 0; the image component itself
    // stays in place.
    EXPECT_EQ(toggle->CheckGraphic()->DrawnColor().a, 0);
}

// An enum name that is not known costs only its own field: the log names the field, the image is
// still created and its fill method remains Horizontal.
TEST(UiTemplates, BadEnumNamesAreReportedAndIgnored) {
    RegisterUiComponents();
    UiTest::Kit kit;
    Template screen("Tests/Bad", Template::Json::parse(R"({ "name": "Bad", "components": [
        { "type": "UiRect" }, { "type": "Image", "fillMethod": "radial" } ] })"));
    SceneObject* made = Instantiate(screen, kit.canvasObject);
    EXPECT_TRUE(kit.world.HasLine("fillMethod"));
    EXPECT_EQ(made->Get<Image>()->GetFillMethod(), FillMethod::Horizontal);
}

}  // namespace
}  // namespace Stage
