// The UI half of StageExtend: placement under UI parents, UI look-ups by name, sibling order and
// the pointer callbacks, driven through injected pointer events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/scene/EventTriggerListener.h"
#include "framework/scene/StageExtend.h"
#include "tests/framework/ui/UiTestSupport.h"

namespace {

using Stage::SceneObject;
using TrellEngine::StageExtend;
using UiTesting::UiWorld;

// Each test gets its own UiWorld, and the elements it makes live under that world's window object.
class StageExtendUiTest : public ::testing::Test {
protected:
    UiWorld ui;
    // Builds an element of 100 by 100 under the given parent. Without one it goes under the window
    // object, so elements made that way are siblings.
    SceneObject* Element(const std::string& name, Stage::Vec2 at, SceneObject* parent = nullptr) {
        return UiWorld::Element(parent ? parent : ui.Win(), name, at, {100, 100});
    }
};

TEST_F(StageExtendUiTest, ChildrenOfAUiParentGetAResetRectangleAndTheUiLayer) {
    SceneObject* parent = Element("Parent", {50, 50});
    SceneObject* plain = SceneObject::Create("Plain", parent);
    // Position and scale get values other than the defaults, so the zero position and unit scale
    // checked after the conversion can only come from the reset.
    plain->GetTransform().SetLocalPosition({3, 4, 5});
    plain->GetTransform().SetLocalScale({2, 2, 2});
    SceneObject* ownLayer = SceneObject::Create("Own", plain);
    ownLayer->SetLayer(8);
    // Under a UI parent the object gains a rectangle, loses the offset and scale set above and
    // moves to layer 5. The child keeps its own layer 8 and its parent, so the layer change does
    // not spread down the tree.
    StageExtend::TransformAdapter(plain);
    Stage::UiRect* rect = StageExtend::GetRectTransform(plain);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->AnchoredPosition3D(), Stage::Vec3(0, 0, 0));
    EXPECT_EQ(rect->SizeDelta(), Stage::Vec2(0, 0));
    EXPECT_EQ(rect->LocalScale(), Stage::Vec3::One());
    EXPECT_EQ(plain->Layer(), 5);
    EXPECT_EQ(ownLayer->Layer(), 8);
    EXPECT_EQ(ownLayer->Parent(), plain);

    // Stretched anchors then fill the parent exactly.
    rect->SetAnchors({0, 0}, {1, 1});
    // A second call on an object that already has a rectangle keeps the new anchors. They span the
    // whole parent, so each side is 100 * (1 - 0) plus a size delta of 0, which is 100.
    StageExtend::TransformAdapter(plain);
    EXPECT_EQ(rect->Size(), Stage::Vec2(100, 100));
    SceneObject* empty = StageExtend::CreateLocalEmptyChild(parent, "Empty");
    EXPECT_NE(StageExtend::GetRectTransform(empty), nullptr);
    // An object made outside the UI has no rectangle, and the look-up answers null for it instead
    // of raising.
    EXPECT_EQ(StageExtend::GetRectTransform(&SceneObject::Create("World")->GetTransform()), nullptr);
}

TEST_F(StageExtendUiTest, LookUpsFindTheElementOfTheNamedDescendant) {
    SceneObject* panel = Element("Panel", {0, 0});
    SceneObject* group = Element("Group", {0, 0}, panel);
    // Two levels below the panel, so look-ups that start there have to search deeper than its
    // direct children.
    SceneObject* label = Element("Lab_Score", {0, 0}, group);
    auto* text = label->AddComponent<Stage::Text>();
    SceneObject* slider = Element("Slider_Volume", {0, 0}, panel);
    auto* sliderComponent = slider->AddComponent<Stage::Slider>();

    EXPECT_EQ(StageExtend::GetTextByName(panel, "Lab_Score"), text);
    EXPECT_EQ(StageExtend::GetTextByName(&panel->GetTransform(), "Lab_Score"), text);
    EXPECT_EQ(StageExtend::GetImageByName(panel, "Lab_Score"), label->Get<Stage::Image>());
    EXPECT_EQ(StageExtend::GetSliderByName(panel, "Slider_Volume"), sliderComponent);
    EXPECT_EQ(StageExtend::GetButtonByName(panel, "Lab_Score"), nullptr);  // there, without one
    EXPECT_EQ(StageExtend::GetToggleByName(panel, "Group"), nullptr);
    EXPECT_EQ(StageExtend::GetScrollRectByName(panel, "Group"), nullptr);
    EXPECT_EQ(StageExtend::GetInputFieldByName(panel, "Group"), nullptr);
    EXPECT_EQ(StageExtend::GetRawImageByName(panel, "Group"), nullptr);
    EXPECT_EQ(StageExtend::GetScrollbarByName(panel, "Group"), nullptr);
    // A missing name is not treated like a missing component. The component getters raise, for the
    // object and the transform form alike, while GetChildByName answers null and so suits a caller
    // that only wants to know whether the name exists.
    EXPECT_THROW(StageExtend::GetTextByName(panel, "Lab_Missing"), Stage::NullReferenceError);
    EXPECT_THROW(StageExtend::GetButtonByName(&panel->GetTransform(), "Btn_Missing"),
                 Stage::NullReferenceError);
    EXPECT_EQ(StageExtend::GetChildByName(&panel->GetTransform(), "Lab_Missing"), nullptr);
}

TEST_F(StageExtendUiTest, SetOverIndexMovesTheElementAboveItsSiblings) {
    SceneObject* a = Element("A", {0, 0});
    Element("B", {0, 0});
    Element("C", {0, 0});
    StageExtend::SetOverIndex(a);
    EXPECT_EQ(ui.Win()->Child(ui.Win()->ChildCount() - 1), a);
    // Made with Create and not converted, so it has no rectangle to reorder and SetOverIndex
    // raises, although its parent is a UI element.
    SceneObject* plain = SceneObject::Create("Plain", a);
    EXPECT_THROW(StageExtend::SetOverIndex(plain), Stage::NullReferenceError);
}

TEST_F(StageExtendUiTest, PointerCallbacksReplaceTheirSlotAndButtonListenersAddUp) {
    SceneObject* area = Element("Obj_Operate", {0, 0});
    std::vector<std::string> calls;
    StageExtend::OnClick(area, [&](SceneObject*) { calls.push_back("first"); });
    StageExtend::OnClick(area, [&](SceneObject* o) { calls.push_back("click " + o->Name()); });
    StageExtend::OnClick(area, nullptr);  // leaves the slot
    StageExtend::OnDown(area, [&](SceneObject*) { calls.push_back("down"); });
    StageExtend::OnUp(area, [&](SceneObject*) { calls.push_back("up"); });
    StageExtend::OnEnter(area, [&](SceneObject*) { calls.push_back("enter"); });
    // The four kinds of callback share one listener component, so repeated registrations must not
    // add another.
    EXPECT_EQ(area->GetAll<TrellEngine::EventTriggerListener>().size(), 1u);
    // The relay's inherited per-event entries do not run.
    TrellEngine::EventTriggerListener::Get(area)
        ->AddEntry(Stage::EventTriggerType::PointerClick)
        .callback.AddListener([&](Stage::BaseEventData&) { calls.push_back("entry"); });
    ui.world.Step();
    ui.Tap(UiWorld::FromCentre({0, 0}));
    // The list settles several rules at once: "first" is absent because the second OnClick took
    // its slot, the null call did not empty that slot, "entry" is absent, and the click comes
    // after the release.
    EXPECT_EQ(calls, (std::vector<std::string>{"enter", "down", "up", "click Obj_Operate"}));

    // Drag reports the movement only.
    std::vector<Stage::Vec2> drags;
    StageExtend::OnDrag(area, [&](Stage::Vec2 delta) { drags.push_back(delta); });
    const Stage::Vec2 start = UiWorld::FromCentre({0, 0});
    ui.Push(Stage::InputEventKind::PointerDown, start);
    ui.world.Step();
    ui.Push(Stage::InputEventKind::PointerMove, {start.x + 30, start.y});
    ui.world.Step();
    ui.Push(Stage::InputEventKind::PointerMove, {start.x + 40, start.y});
    ui.world.Step();
    ui.Push(Stage::InputEventKind::PointerUp, {start.x + 40, start.y});
    ui.world.Step();
    ASSERT_FALSE(drags.empty());
    // The pointer went from start.x + 30 to start.x + 40, so the last report is 40 - 30 = 10, the
    // movement since the previous event and not the 40 since the press.
    EXPECT_EQ(drags.back(), Stage::Vec2(10, 0));

    // Buttons below (not the object itself), once per call.
    SceneObject* list = Element("List", {0, 300});
    list->AddComponent<Stage::Button>();
    SceneObject* item = Element("Item_0", {0, 0}, list);
    item->AddComponent<Stage::Button>();
    std::vector<std::string> clicked;
    StageExtend::SetBtnOnClickListener(list, [&](SceneObject* o) { clicked.push_back(o->Name()); });
    StageExtend::SetBtnOnClickListener(list, [&](SceneObject* o) { clicked.push_back(o->Name()); });
    // A null callback or a null object is ignored without raising, and the listeners added before
    // it stay.
    StageExtend::SetBtnOnClickListener(list, nullptr);
    StageExtend::SetBtnOnClickListener(nullptr, [&](SceneObject*) {});
    ui.world.Step();
    ui.Tap(UiWorld::FromCentre({0, 300}));
    // Both listeners run, unlike the single slot that OnClick keeps. "List" does not appear
    // although it has a button too, because only descendants are wired.
    EXPECT_EQ(clicked, (std::vector<std::string>{"Item_0", "Item_0"}));
}

}  // namespace
