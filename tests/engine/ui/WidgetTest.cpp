// Toggles, sliders, scroll bars, scroll views and input fields driven through injected input.
#include <gtest/gtest.h>

#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiTestKit.h"

namespace Stage {
namespace {

using UiTest::Kit;

// Builds widgets on a fresh canvas for each test, steps the world so they are laid out, then sends
// clicks, drags, wheel turns and keys and reads back values, anchors and listener calls.
// Kit::OnScreen turns canvas points with a centre origin into the screen points that input takes.
// The rigs build the slider, scroll view and input field used by several tests and step the world
// themselves, so a test can send input right after making one. Expected numbers mostly follow from
// the sizes given there, such as a 400 unit track or 600 units of scroll range.
TEST(Toggle, ClickFlipsItShowsTheCheckAndNotifies) {
    Kit kit;
    Image& box = kit.Box("Tgl", {0, 0}, {80, 80});
    Image& check = kit.Box("Check", {0, 0}, {40, 40}, &box.Owner());
    // The check lies over the middle of the box, where the clicks land; without this it would be
    // the graphic hit.
    check.SetRaycastTarget(false);
    auto* toggle = box.Owner().AddComponent<Toggle>();
    toggle->SetCheckGraphic(&check);
    // Without a fade the check has its final alpha right after a click, so it can be read without
    // stepping.
    toggle->SetFadeDuration(0);
    std::vector<bool> heard;
    toggle->OnValueChanged().AddListener([&](bool on) { heard.push_back(on); });
    kit.world.Step();
    EXPECT_TRUE(toggle->IsOn());
    kit.world.Click(kit.OnScreen({0, 0}));
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(check.DrawnColor().a, 0);
    kit.world.Click(kit.OnScreen({0, 0}));
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_EQ(check.DrawnColor().a, 1);
    // The state changes but the listener stays silent, so the count remains at the two clicks.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(heard.size(), 2u);
}

TEST(Toggle, GroupKeepsOneOnUnlessSwitchingOffIsAllowed) {
    Kit kit;
    auto* group = kit.Rect("Group", {0, 0}, {10, 10}).Owner().AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        // The centres are at x -200, 0 and 200. At 80 wide the boxes do not overlap, so a click at
        // 200 means the third one alone.
        auto* t = kit.Box("T" + std::to_string(i), {-200.0f + 200.0f * static_cast<float>(i), 0}, {80, 80})
                      .Owner()
                      .AddComponent<Toggle>();
        // A new toggle is on, so the states are set before joining: the group then starts with
        // just the first one on, and no listener is told.
        t->SetIsOnWithoutNotify(i == 0);
        t->SetGroup(group);
        toggles.push_back(t);
    }
    kit.world.Step();
    kit.world.Click(kit.OnScreen({200, 0}));
    // Turning the third on has turned the first off through the group.
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[2]}));
    kit.world.Click(kit.OnScreen({200, 0}));  // the only one on stays on
    EXPECT_TRUE(toggles[2]->IsOn());
    group->SetAllowSwitchOff(true);
    kit.world.Click(kit.OnScreen({200, 0}));
    EXPECT_FALSE(group->AnyTogglesOn());
}

// A 400 × 40 track centred on the canvas, with a fill and a handle inside an area stretched over
// it. The slider moves these two by their anchors, so tests read the anchors as fractions of the
// track. The range is 0 to 10, making 40 units of track one unit of value.
struct SliderRig {
    explicit SliderRig(Kit& kit, SliderDirection direction = SliderDirection::LeftToRight) {
        Image& track = kit.Box("Slider", {0, 0}, {400, 40});
        slider = track.Owner().AddComponent<Slider>();
        auto& area = kit.Rect("Fill Area", {0, 0}, {0, 0}, &track.Owner());
        // Anchors at opposite corners with a zero size delta make the area exactly as large as the
        // track.
        area.SetAnchors({0, 0}, {1, 1});
        fill = &kit.Rect("Fill", {0, 0}, {0, 0}, &area.Owner());
        // Both x anchors start at 0 and the size delta is zero, so the fill's width comes from its
        // anchors alone.
        fill->SetAnchors({0, 0}, {0, 1});
        handle = &kit.Rect("Handle", {0, 0}, {20, 0}, &area.Owner());
        handle->SetAnchors({0, 0}, {0, 1});
        slider->SetDirection(direction);
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        slider->SetMinValue(0);
        slider->SetMaxValue(10);
        kit.world.Step();
    }
    Slider* slider;
    UiRect* fill;
    UiRect* handle;
};

TEST(Slider, PressAndDragSetTheValueAndMoveFillAndHandle) {
    Kit kit;
    SliderRig rig(kit);
    std::vector<float> heard;
    rig.slider->OnValueChanged().AddListener([&](float v) { heard.push_back(v); });
    kit.world.PointerDown(kit.OnScreen({-100, 0}));  // a quarter along
    // The track runs from -200 to 200: a press at -100 is 100 of 400 along, so 0.25 of the range
    // of 10.
    EXPECT_NEAR(rig.slider->Value(), 2.5f, 1e-4);
    EXPECT_NEAR(rig.fill->AnchorMax().x, 0.25f, 1e-5);
    EXPECT_NEAR(rig.handle->AnchorMin().x, 0.25f, 1e-5);
    // Sliders drag at once, with no threshold; past the end clamps.
    kit.world.PointerMove(kit.OnScreen({-96, 0}));
    // At -96 the pointer is 104 of 400 along, giving 2.6 after a move of only 4 units.
    EXPECT_NEAR(rig.slider->Value(), 2.6f, 1e-4);
    kit.world.PointerMove(kit.OnScreen({900, 0}));
    kit.world.PointerUp(kit.OnScreen({900, 0}));
    EXPECT_EQ(rig.slider->Value(), 10);
    // One call each for 2.5, 2.6 and 10; the release at the same point as the last move adds none.
    EXPECT_EQ(heard.size(), 3u);
    rig.slider->SetWholeNumbers(true);
    rig.slider->SetValue(3.6f);
    EXPECT_EQ(rig.slider->Value(), 4);
    kit.world.PressKey(Key::Right);  // selected by the press: arrows step it
    EXPECT_EQ(rig.slider->Value(), 5);
}

// Values grow leftwards from the right end at 200. A press at 100 is a quarter of the way from
// there, and the fill covers the right quarter, from 0.75 to 1.
TEST(Slider, ReversedDirectionCountsFromTheOtherEnd) {
    Kit kit;
    SliderRig rig(kit, SliderDirection::RightToLeft);
    kit.world.PointerDown(kit.OnScreen({100, 0}));
    EXPECT_NEAR(rig.slider->Value(), 2.5f, 1e-4);
    EXPECT_NEAR(rig.fill->AnchorMin().x, 0.75f, 1e-5);
    EXPECT_NEAR(rig.fill->AnchorMax().x, 1.0f, 1e-5);
}

TEST(Scrollbar, HandleDragAndTrackPresses) {
    Kit kit;
    Image& track = kit.Box("Bar", {0, 0}, {400, 20});
    auto* bar = track.Owner().AddComponent<Scrollbar>();
    auto& area = kit.Rect("Sliding Area", {0, 0}, {0, 0}, &track.Owner());
    area.SetAnchors({0, 0}, {1, 1});
    auto& handle = kit.Rect("Handle", {0, 0}, {0, 0}, &area.Owner());
    bar->SetHandleRect(&handle);
    bar->SetSize(0.25f);
    kit.world.Step();
    // The bar overwrites the handle's anchors: at value 0 a size of 0.25 covers the first 100 of
    // the 400 units.
    EXPECT_NEAR(handle.AnchorMax().x, 0.25f, 1e-5);
    // The handle spans -200..-100; drag it by 150 units: value 150 / 300.
    kit.world.Drag(kit.OnScreen({-150, 0}), kit.OnScreen({0, 0}), 3);
    EXPECT_NEAR(bar->Value(), 0.5f, 1e-4);
    // The handle starts at value × (1 - size), so 0.5 × 0.75 = 0.375.
    EXPECT_NEAR(handle.AnchorMin().x, 0.375f, 1e-4);
    // A press on the track past the handle pages one size towards it.
    kit.world.Click(kit.OnScreen({180, 0}));
    // The handle now spans -50 to 50, so 180 lies beyond it and the value grows by the size: 0.5 +
    // 0.25.
    EXPECT_NEAR(bar->Value(), 0.75f, 1e-4);
    bar->SetNumberOfSteps(3);
    // Three steps allow 0, 0.5 and 1. The value 0.75 lies halfway between the last two and goes to
    // the upper one.
    EXPECT_NEAR(bar->Value(), 1.0f, 1e-4);
}

// A view 300 high over content 900 high, which leaves 600 units to scroll. The content hangs from
// the view's top edge, so its anchored y is the distance scrolled: 0 at the top, 600 at the
// bottom. Nine items stand 100 apart and are 90 high, leaving gaps of 10.
struct ScrollRig {
    explicit ScrollRig(Kit& kit, MovementType movement) {
        Image& view = kit.Box("Scroll View", {0, 0}, {200, 300});
        scroll = view.Owner().AddComponent<ScrollRect>();
        content = &kit.Rect("Content", {0, 0}, {0, 900}, &view.Owner());
        // Stretched sideways between the view's upper corners, the content takes the view's width
        // from the anchors and keeps its own height of 900.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        for (int i = 0; i < 9; ++i) {
            Image& item = kit.Box("Item" + std::to_string(i), {0, -50.0f - 100.0f * static_cast<float>(i)},
                                  {180, 90}, &content->Owner());
            item.GetUiRect()->SetAnchors({0.5f, 1}, {0.5f, 1});
            // Box placed the item relative to the content's centre. With the anchors moved to the
            // top, the position is set to count from there: item 0 is centred 50 below the top
            // edge, item 8 850 below.
            item.GetUiRect()->SetAnchoredPosition({0, -50.0f - 100.0f * static_cast<float>(i)});
        }
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->SetMovement(movement);
        kit.world.Step();
    }
    ScrollRect* scroll;
    UiRect* content;
};

TEST(ScrollRect, DraggingMovesTheContentAndClampedStopsAtTheEnds) {
    Kit kit;
    ScrollRig rig(kit, MovementType::Clamped);
    // Without inertia the content stays where the drag left it, so distances can be compared with
    // the pointer's path.
    rig.scroll->SetInertia(false);
    EXPECT_NEAR(rig.scroll->VerticalNormalizedPosition(), 1.0f, 1e-4);   // at the top
    kit.world.Drag(kit.OnScreen({0, -100}), kit.OnScreen({0, 100}), 4);  // drag up by 200
    EXPECT_NEAR(rig.content->AnchoredPosition().y, 200, 0.5);
    EXPECT_NEAR(rig.scroll->VerticalNormalizedPosition(), 1 - 200.0f / 600, 1e-3);
    kit.world.Drag(kit.OnScreen({0, -140}), kit.OnScreen({0, 140}), 4);
    kit.world.Drag(kit.OnScreen({0, -140}), kit.OnScreen({0, 140}), 4);  // beyond the bottom
    // Two more drags of 280 would lead from 200 to 760; clamping holds the content at 600.
    EXPECT_NEAR(rig.content->AnchoredPosition().y, 600, 0.5);
    kit.world.Drag(kit.OnScreen({0, 100}), kit.OnScreen({0, -140}), 2);  // and only horizontal off
    EXPECT_NEAR(rig.content->AnchoredPosition().x, 0, 1e-4);
}

TEST(ScrollRect, ADragOverAnItemButtonDoesNotClickIt) {
    Kit kit;
    ScrollRig rig(kit, MovementType::Clamped);
    rig.scroll->SetInertia(false);
    auto* counter = rig.content->Child(0)->Owner().AddComponent<UiTest::ClickCounter>();
    // Item 0 is centred at y 100, as the view's top is at 150. The content follows the pointer up
    // by 40, so the release is still over the same item: it is the drag that prevents the click,
    // not a missed target.
    kit.world.Drag(kit.OnScreen({0, 100}), kit.OnScreen({0, 140}), 2);
    EXPECT_EQ(counter->clicks, 0);
    // After scrolling by 40 the item spans about 95 to 185, so a press at 100 still hits it.
    kit.world.Click(kit.OnScreen({0, 100}));
    EXPECT_EQ(counter->clicks, 1);
}

TEST(ScrollRect, ElasticSpringsBackAndInertiaGlidesOn) {
    Kit kit;
    ScrollRig rig(kit, MovementType::Elastic);
    kit.world.PointerDown(kit.OnScreen({0, 0}));
    kit.world.PointerMove(kit.OnScreen({0, -60}));
    kit.world.PointerMove(kit.OnScreen({0, -120}));  // pulls the top edge down past the start
    // The content starts at 0, so a negative y is overshoot beyond the top edge.
    const float stretched = rig.content->AnchoredPosition().y;
    EXPECT_LT(stretched, 0);
    EXPECT_GT(stretched, -120);  // rubber band: less than the pointer moved
    kit.world.PointerUp(kit.OnScreen({0, -120}));
    kit.world.StepSeconds(1);
    EXPECT_NEAR(rig.content->AnchoredPosition().y, 0, 0.01);

    // A flick upwards keeps moving after the release and slows down.
    kit.world.PointerDown(kit.OnScreen({0, -100}));
    // Four moves of 20 units up, ending at -20 where the pointer is released, give the content its
    // speed.
    for (int i = 1; i <= 4; ++i)
        kit.world.PointerMove(kit.OnScreen({0, -100.0f + 20.0f * static_cast<float>(i)}));
    kit.world.PointerUp(kit.OnScreen({0, -20}));
    // Taken after the release, so movement measured from here comes from inertia and not from the
    // drag.
    const float released = rig.content->AnchoredPosition().y;
    kit.world.Step(10);
    EXPECT_GT(rig.content->AnchoredPosition().y, released + 5);
    EXPECT_GT(rig.scroll->Velocity().y, 0);
    kit.world.StepSeconds(5);
    // Exactly zero: the glide comes to a full stop instead of creeping on with ever smaller
    // speeds.
    EXPECT_EQ(rig.scroll->Velocity().y, 0);
}

TEST(ScrollRect, WheelScrollsAndScrollbarFollowsBothWays) {
    Kit kit;
    ScrollRig rig(kit, MovementType::Clamped);
    Image& barTrack = kit.Box("Bar", {150, 0}, {20, 300});
    auto* bar = barTrack.Owner().AddComponent<Scrollbar>();
    auto& handle = kit.Rect("Handle", {0, 0}, {0, 0}, &barTrack.Owner());
    bar->SetHandleRect(&handle);
    // Bottom to top makes the bar's value 1 at the top, matching the view's vertical normalized
    // position.
    bar->SetDirection(ScrollbarDirection::BottomToTop);
    rig.scroll->SetVerticalScrollbar(bar);
    rig.scroll->SetScrollSensitivity(30);
    std::vector<Vec2> heard;
    rig.scroll->OnValueChanged().AddListener([&](Vec2 p) { heard.push_back(p); });
    kit.world.Step();
    // The handle's share of the bar is the visible share of the content, 300 of 900.
    EXPECT_NEAR(bar->Size(), 300.0f / 900, 1e-4);
    EXPECT_NEAR(bar->Value(), 1, 1e-4);
    kit.world.Wheel(kit.OnScreen({0, 0}), {0, -2});  // wheel towards the player: down the list
    // Two wheel units times a sensitivity of 30 move the content by 60, a tenth of the 600 units,
    // so the bar goes to 0.9.
    EXPECT_NEAR(rig.content->AnchoredPosition().y, 60, 1e-3);
    EXPECT_NEAR(bar->Value(), 1 - 60.0f / 600, 1e-4);
    EXPECT_FALSE(heard.empty());
    bar->SetValue(0);  // the bar drives the view
    // Value 0 is the bottom end, and the content moves there without a step of the world in
    // between.
    EXPECT_NEAR(rig.content->AnchoredPosition().y, 600, 1e-3);
    rig.scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(rig.content->AnchoredPosition().y, 300, 1e-3);
}

// An input field on a 300 × 50 background with two text children, one for the typed text and one
// for the placeholder. Neither text is a raycast target, so a click in the middle reaches the
// background that holds the field.
struct FieldRig {
    explicit FieldRig(Kit& kit) {
        Image& back = kit.Box("Input", {0, 0}, {300, 50});
        auto& textRect = kit.Rect("Text", {0, 0}, {280, 40}, &back.Owner());
        text = textRect.Owner().AddComponent<Text>();
        text->SetRaycastTarget(false);
        auto& placeholderRect = kit.Rect("Placeholder", {0, 0}, {280, 40}, &back.Owner());
        placeholder = placeholderRect.Owner().AddComponent<Text>();
        placeholder->SetText("Enter name...");
        placeholder->SetRaycastTarget(false);
        field = back.Owner().AddComponent<InputField>();
        field->SetTextComponent(text);
        field->SetPlaceholder(placeholder);
        kit.world.Step();
    }
    InputField* field;
    Text* text;
    Text* placeholder;
};

TEST(InputField, ClickFocusesTypingEditsAndEnterEnds) {
    Kit kit;
    FieldRig rig(kit);
    std::vector<std::string> changed, ended, submitted;
    rig.field->OnValueChanged().AddListener([&](std::string s) { changed.push_back(s); });
    rig.field->OnEndEdit().AddListener([&](std::string s) { ended.push_back(s); });
    rig.field->OnSubmitText().AddListener([&](std::string s) { submitted.push_back(s); });
    kit.world.TypeText("ignored");  // not focused yet
    EXPECT_EQ(rig.field->GetText(), "");
    EXPECT_TRUE(rig.placeholder->Enabled());

    kit.world.Click(kit.OnScreen({0, 0}));
    EXPECT_TRUE(rig.field->IsFocused());
    kit.world.TypeText("héllo");
    EXPECT_EQ(rig.text->GetText(), "héllo");
    EXPECT_FALSE(rig.placeholder->Enabled());
    kit.world.PressKey(Key::Left);
    kit.world.PressKey(Key::Left);
    // The caret stood after the fifth character and two steps left put it after the third, leaving
    // "hélo".
    kit.world.PressKey(Key::Backspace);  // removes the second "l"
    kit.world.PressKey(Key::Home);
    kit.world.TypeText("¡");
    kit.world.PressKey(Key::Delete);  // removes the "h"
    EXPECT_EQ(rig.field->GetText(), "¡élo");
    // The caret counts characters, not bytes: "¡" takes two bytes in UTF-8, yet the caret behind
    // it is at 1. Delete took the character after the caret and left the caret in place.
    EXPECT_EQ(rig.field->CaretPosition(), 1u);
    kit.world.PressKey(Key::Enter);
    EXPECT_FALSE(rig.field->IsFocused());
    // Enter both submits and ends the edit, with one call to each listener.
    EXPECT_EQ(submitted, (std::vector<std::string>{"¡élo"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"¡élo"}));
    EXPECT_EQ(changed.back(), "¡élo");
}

TEST(InputField, LimitsAndContentTypesFilterInput) {
    Kit kit;
    FieldRig rig(kit);
    rig.field->SetCharacterLimit(4);
    rig.field->SetText("床前明月光");
    // The limit counts characters; each of these takes three bytes in UTF-8, and four of the five
    // are kept.
    EXPECT_EQ(rig.field->GetText(), "床前明月");
    // Zero does not mean room for no characters, as the typing below is still accepted.
    rig.field->SetCharacterLimit(0);
    rig.field->SetContentType(ContentType::IntegerNumber);
    EXPECT_EQ(rig.field->GetText(), "");
    kit.world.Click(kit.OnScreen({0, 0}));
    kit.world.TypeText("-1a2.3-");
    // Each character is judged by itself: the leading minus and the digits pass, while "a", the
    // point and the later minus are dropped and the rest goes on.
    EXPECT_EQ(rig.field->GetText(), "-123");
    rig.field->SetContentType(ContentType::DecimalNumber);
    rig.field->SetText("");
    // The field still has the focus from the click above. One decimal point is accepted; the
    // second one and the "x" are dropped.
    kit.world.TypeText("3.1.4x");
    EXPECT_EQ(rig.field->GetText(), "3.14");
}

TEST(InputField, SelectingSomethingElseEndsTheEdit) {
    Kit kit;
    FieldRig rig(kit);
    // The toggle gives the other box something selectable, so a click on it takes the selection
    // from the field. It spans y -350 to -250, well clear of the field.
    kit.Box("Other", {0, -300}, {100, 100}).Owner().AddComponent<Toggle>();
    int ended = 0;
    rig.field->OnEndEdit().AddListener([&](std::string) { ++ended; });
    kit.world.Click(kit.OnScreen({0, 0}));
    EXPECT_TRUE(rig.field->CaretVisible());
    kit.world.Click(kit.OnScreen({0, -300}));
    EXPECT_FALSE(rig.field->IsFocused());
    // Losing the selection ends the edit just once, without Enter having been pressed.
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace Stage
