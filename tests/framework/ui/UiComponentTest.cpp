// Named-child binding: which children enter UIComponents, and which clicks reach BtnClick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiComponent.h"
#include "tests/framework/ui/UiTestSupport.h"

namespace {

using namespace TrellEngine::UI;
using Stage::SceneObject;
using UiTesting::UiWorld;

// Exercises UiComponent through a subclass that notes the name of each clicked object. The tests
// build children under an inactive panel, add the recorder, then activate the panel, which is when
// children are collected and buttons wired; taps come last. The two results are separate: a button
// whose name earns no entry in UIComponents still reports its clicks.
class Recorder : public UiComponent {
public:
    std::vector<std::string> clicks;
    void BtnClick(SceneObject* btn) override {
        UiComponent::BtnClick(btn);
        clicks.push_back(btn->Name());
    }
};

class UiComponentTest : public ::testing::Test {
protected:
    // Must stay above panel: members initialise in declaration order, and panel takes its parent
    // from ui.Win().
    UiWorld ui;
    // Starts inactive so that a component added to it waits for SetActive(true), by which time the
    // children are in place.
    SceneObject* panel = SceneObject::CreateInactive("Panel", ui.Win());

    SceneObject* Button(SceneObject* parent, const std::string& name, Stage::Vec2 at) {
        SceneObject* o = UiWorld::Element(parent, name, at, {60, 60});
        o->AddComponent<Stage::Button>();
        return o;
    }
    void SetUp() override { panel->ReplaceTransform<Stage::UiRect>(); }
};

TEST_F(UiComponentTest, PrefixedChildrenAreCollectedByTheirWholeName) {
    struct Case {
        const char* name;
        bool button;   // carries a button (else a bare element)
        bool entered;  // in UIComponents afterwards
    };
    // The text before the first underscore must equal a known prefix, case included, so Btn, _Btn
    // and btn_Lower fail while Btn__Two passes. The last three rows have a good prefix but lack
    // the element it calls for.
    const std::vector<Case> cases = {
        {"Btn_Close", true, true},    {"Close", true, false},        {"Btn", true, false},
        {"_Btn", true, false},        {"Btn__Two", true, true},      {"btn_Lower", true, false},
        {"Obj_Any", false, true},     {"Tr_Any", false, true},       {"RectTr_Any", false, true},
        {"Lab_NoText", false, false}, {"Img_NoImage", false, false}, {"Tgl_NoToggle", false, false}};
    // The step equals the button width, so neighbours touch without overlapping and a tap on a
    // centre hits one button. Index 0 lies at -330 and index 11 at 330.
    auto at = [](std::size_t i) { return Stage::Vec2{-330.0f + 60.0f * static_cast<float>(i), 0}; };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (cases[i].button)
            Button(panel, cases[i].name, at(i));
        else
            UiWorld::Element(panel, cases[i].name, at(i), {10, 10}, false);
    }
    auto* recorder = panel->AddComponent<Recorder>();
    panel->SetActive(true);
    for (const Case& c : cases)
        EXPECT_EQ(recorder->UIComponents.count(c.name), c.entered ? 1u : 0u) << c.name;

    // The element is the one the prefix names.
    EXPECT_EQ(recorder->UIComponents.at("Btn_Close").Get(), panel->Child(0)->Get<Stage::Button>());
    // Child indices follow the order of cases, so Obj_Any is child 6. Its entry is the object
    // itself, while Tr_ stores the transform.
    EXPECT_EQ(recorder->UIComponents.at("Obj_Any").Get(), panel->Child(6));
    EXPECT_EQ(recorder->UIComponents.at("Tr_Any").Get(), &panel->Child(7)->GetTransform());
    // Names that earn no entry are passed over silently; a repeated name is what draws a warning,
    // as the next test shows.
    EXPECT_TRUE(ui.world.LinesContaining("UiComponent").empty());

    // Every button reports its clicks with its own object, in the table or not.
    ui.world.Step();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (!cases[i].button) continue;
        // Emptied before each tap so the comparison sees that tap alone and would also catch a
        // double report.
        recorder->clicks.clear();
        ui.Tap(UiWorld::FromCentre(at(i)));
        EXPECT_EQ(recorder->clicks, std::vector<std::string>{cases[i].name});
    }
}

TEST_F(UiComponentTest, LabelsAndImagesNeedTheirElementAndRepeatsKeepTheFirst) {
    // Depth first in child order: the Lab_Coin inside child 0 comes before the direct child 1.
    SceneObject* group = UiWorld::Element(panel, "Group", {0, 0}, {10, 10}, false);
    SceneObject* deep = UiWorld::Element(group, "Lab_Coin", {0, 0}, {10, 10}, false);
    deep->AddComponent<Stage::Text>();
    SceneObject* direct = UiWorld::Element(panel, "Lab_Coin", {0, 0}, {10, 10}, false);
    direct->AddComponent<Stage::Text>();
    // The final true gives the element its image; Img_NoImage above was made with false and got no
    // entry.
    UiWorld::Element(panel, "Img_Picture", {0, 0}, {10, 10}, true);
    auto* recorder = panel->AddComponent<Recorder>();
    panel->SetActive(true);
    // A breadth-first walk would meet the direct child first and store its Text instead.
    EXPECT_EQ(recorder->UIComponents.at("Lab_Coin").Get(), deep->Get<Stage::Text>());
    EXPECT_NE(recorder->UIComponents.at("Img_Picture").Get(), nullptr);
    const auto warnings = ui.world.LinesContaining("UiComponent name is repeat...Lab_Coin");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "<color=#DBDB00>[Warning] UiComponent name is repeat...Lab_Coin</color>");
}

TEST_F(UiComponentTest, AButtonBelowTwoBindingComponentsReportsToBoth) {
    SceneObject* inner = UiWorld::Element(panel, "Inner", {0, 0}, {300, 300}, false);
    Button(inner, "Btn_Deep", {0, 0});
    auto* innerRecorder = inner->AddComponent<Recorder>();
    auto* outer = panel->AddComponent<Recorder>();
    panel->SetActive(true);
    ui.world.Step();
    ui.Tap(UiWorld::FromCentre({0, 0}));
    // One tap must appear once in both lists: the inner component does not keep the click from the
    // outer one.
    EXPECT_EQ(outer->clicks, std::vector<std::string>{"Btn_Deep"});
    EXPECT_EQ(innerRecorder->clicks, std::vector<std::string>{"Btn_Deep"});
    // Children added after set-up are not wired.
    Button(panel, "Btn_Late", {200, 200});
    ui.world.Step();
    ui.Tap(UiWorld::FromCentre({200, 200}));
    // Btn_Late covers 170 to 230 on both axes, clear of Inner's -150 to 150, so the tap cannot
    // land on Btn_Deep. The one click counted is the earlier one.
    EXPECT_EQ(outer->clicks.size(), 1u);
}

}  // namespace
