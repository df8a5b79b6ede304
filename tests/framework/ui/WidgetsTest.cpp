// The small widgets: on/off buttons, tab groups, the press effect, pass-through, gradient, fonts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Font.h"
#include "engine/render/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/ButtonAnim.h"
#include "framework/ui/SButtonOnOrOff.h"
#include "framework/ui/SFontReplace.h"
#include "framework/ui/STabButton.h"
#include "framework/ui/STextGradient.h"
#include "framework/ui/SUiPassEvent.h"
#include "tests/framework/ui/UiTestSupport.h"

namespace {

using namespace TrellEngine::UI;
using Stage::SceneObject;
using UiTesting::UiWorld;

class WidgetsTest : public ::testing::Test {
protected:
    // Each test gets a new fixture, and with it a new world whose UI manager is already built.
    UiWorld ui;
    // Hangs the element under the Win layer, so positions count from that layer's centre.
    SceneObject* Element(const std::string& name, Stage::Vec2 at, Stage::Vec2 size = {100, 100}) {
        return UiWorld::Element(ui.Win(), name, at, size);
    }
    // Each call makes a new picture object. The tests compare pictures by pointer, so two tabs can
    // both carry the name "normal" and still be told apart.
    static std::shared_ptr<Stage::Picture> Picture(const std::string& name) {
        return Stage::Picture::FromBitmap(name, std::make_shared<Stage::Bitmap>(2, 2));
    }
};

TEST_F(WidgetsTest, OnOffButtonFindsItsChildrenAndFlipsOnClick) {
    // Created inactive so that the children and the On value are in place before the widget wakes
    // in SetActive(true). On an active object the widget would start before it had children to
    // find.
    SceneObject* toggle = SceneObject::CreateInactive("Sound", ui.Win());
    toggle->ReplaceTransform<Stage::UiRect>().SetSizeDelta({100, 100});
    toggle->SetLayer(5);
    toggle->AddComponent<Stage::Image>();
    SceneObject* on = SceneObject::Create("On", toggle);
    // The lower-case name is deliberate input: the widget has to find "On" and "off" as they are
    // spelled here.
    SceneObject* off = SceneObject::Create("off", toggle);
    auto* widget = toggle->AddComponent<SButtonOnOrOff>();
    widget->On = false;  // as a template would set it
    toggle->SetActive(true);
    EXPECT_EQ(widget->OnObj.Get(), on);
    EXPECT_EQ(widget->OffObj.Get(), off);
    EXPECT_FALSE(on->ActiveSelf());
    EXPECT_TRUE(off->ActiveSelf());
    EXPECT_EQ(widget->Btn->GetTransition(), Stage::Transition::None);

    ui.world.Step();
    // FromCentre({0, 0}) is the point (360, 640), the middle of the 720 × 1280 screen and of the
    // 100 × 100 button.
    ui.Tap(UiWorld::FromCentre({0, 0}));
    EXPECT_TRUE(widget->On);
    EXPECT_TRUE(on->ActiveSelf());
    EXPECT_FALSE(off->ActiveSelf());
    // A second tap on the same spot has to undo the first, which shows that the click flips the
    // value and does not just set it.
    ui.Tap(UiWorld::FromCentre({0, 0}));
    EXPECT_FALSE(widget->On);
    EXPECT_FALSE(on->ActiveSelf());
}

// Tabs 0 and 1 share group 2 and tab 2 is alone in group 3. A press must put the other tabs of the
// same group back to normal and leave the other group as it was.
TEST_F(WidgetsTest, PressingATabResetsOnlyItsOwnGroup) {
    struct Tab {
        STabButton* tab;
        std::shared_ptr<Stage::Picture> normal, high;
    };
    std::vector<Tab> tabs;
    const int groups[] = {2, 2, 3};
    for (int i = 0; i < 3; ++i) {
        // Inactive until its picture, button states and GroupId are set, because the tab takes
        // both sprites from the image and the button and joins the static list when it wakes.
        SceneObject* o = SceneObject::CreateInactive("Tab" + std::to_string(i), ui.Win());
        auto& rect = o->ReplaceTransform<Stage::UiRect>();
        rect.SetSizeDelta({100, 100});
        // Gives x = -200, 0 and 200 for i = 0, 1 and 2. The tabs are 100 wide, so there are gaps
        // of 100 between them and a tap can hit only one.
        rect.SetAnchoredPosition({-200.0f + 200.0f * static_cast<float>(i), 0});
        o->SetLayer(5);
        Tab t{nullptr, Picture("normal"), Picture("high")};
        o->AddComponent<Stage::Image>()->SetPicture(t.normal);
        auto* button = o->AddComponent<Stage::Button>();
        Stage::PictureState pictures;
        pictures.highlighted = t.high;
        button->SetPictures(pictures);
        t.tab = o->AddComponent<STabButton>();
        t.tab->GroupId = groups[i];
        o->SetActive(true);
        tabs.push_back(t);
    }
    // The list is static and outlives a test, so a size of exactly 3 also needs it to have been
    // empty at the start.
    ASSERT_EQ(STabButtonGroup::_tabButtonBuffer.size(), 3u);
    // Adding a tab that is already listed changes nothing. A double entry would make the size 4.
    STabButtonGroup::AddTabButton(tabs[0].tab);
    EXPECT_EQ(STabButtonGroup::_tabButtonBuffer.size(), 3u);
    EXPECT_EQ(tabs[0].tab->NormalSprite, tabs[0].normal);
    EXPECT_EQ(tabs[0].tab->HighSprite, tabs[0].high);
    EXPECT_EQ(tabs[0].tab->Btn->GetTransition(), Stage::Transition::PictureSwap);

    // Reads the picture set on the button's image, which is what the tab itself changes.
    auto shown = [&](int i) { return tabs[i].tab->Btn->GetImage()->GetPicture(); };
    ui.world.Step();
    ui.Tap(UiWorld::FromCentre({200, 0}));  // group 3
    EXPECT_EQ(shown(2), tabs[2].high);
    ui.Tap(UiWorld::FromCentre({-200, 0}));  // group 2, first
    EXPECT_EQ(shown(0), tabs[0].high);
    // Tab 1 goes high and tab 0 goes back to normal, while tab 2, pressed first of all, keeps its
    // high picture.
    ui.Tap(UiWorld::FromCentre({0, 0}));  // group 2, second
    EXPECT_EQ(shown(0), tabs[0].normal);
    EXPECT_EQ(shown(1), tabs[1].high);
    EXPECT_EQ(shown(2), tabs[2].high);  // group 3 untouched

    // A destroyed tab stays listed until Clear and is skipped.
    Stage::Destroy(&tabs[1].tab->Owner());
    // This frame completes the destruction, so the reset of group 2 below meets an entry whose tab
    // is gone.
    ui.world.Step();
    STabButtonGroup::SetGroupToNormal(2);
    EXPECT_EQ(STabButtonGroup::_tabButtonBuffer.size(), 3u);
    // Empties the static list so that no entry of this world reaches the next test.
    STabButtonGroup::Clear();
    EXPECT_TRUE(STabButtonGroup::_tabButtonBuffer.empty());
}

TEST_F(WidgetsTest, ButtonAnimMovesItsImageWhileHeld) {
    SceneObject* button = Element("Btn_Play", {0, 0}, {200, 100});
    button->AddComponent<Stage::Button>();
    SceneObject* face = UiWorld::Element(button, "Face", {0, 0}, {50, 50});
    // Set before the first frame, since the effect records this position as its StartPosition and
    // returns to it on release.
    face->GetTransform().SetLocalPosition({0, 5, 0});
    auto* anim = button->AddComponent<ButtonAnim>();
    anim->MoveImg = face->Get<Stage::Image>();
    anim->TargetPosition = {0, -5, 0};
    ui.world.Step();
    EXPECT_EQ(anim->StartPosition, Stage::Vec3(0, 5, 0));
    // The face covers only x from -25 to 25, and the button reaches from -100 to 100. At x = 60
    // the press lands on the button itself and not on the image that moves.
    const Stage::Vec2 at = UiWorld::FromCentre({60, 0});
    // Pushed by hand because Tap would release as well, and the position has to be checked while
    // the button is held.
    ui.Push(Stage::InputEventKind::PointerMove, at);
    ui.Push(Stage::InputEventKind::PointerDown, at);
    ui.world.Step();
    EXPECT_EQ(face->GetTransform().LocalPosition(), Stage::Vec3(0, -5, 0));
    ui.Push(Stage::InputEventKind::PointerUp, at);
    ui.world.Step();
    EXPECT_EQ(face->GetTransform().LocalPosition(), Stage::Vec3(0, 5, 0));
}

TEST_F(WidgetsTest, APassThroughOverlayClicksBothButtonsUnderneathOnce) {
    int clicksA = 0, clicksB = 0;
    // The three elements are siblings with a common centre, made from back to front, and reach
    // 150, 100 and 200 units to each side. The middle lies in all three.
    SceneObject* a = Element("Btn_A", {0, 0}, {300, 300});
    a->AddComponent<Stage::Button>()->OnClick().AddListener([&] { ++clicksA; });
    SceneObject* b = Element("Btn_B", {0, 0}, {200, 200});
    b->AddComponent<Stage::Button>()->OnClick().AddListener([&] { ++clicksB; });
    SceneObject* overlay = Element("Overlay", {0, 0}, {400, 400});
    overlay->AddComponent<SUiPassEvent>();
    ui.world.Step();

    ui.Tap(UiWorld::FromCentre({0, 0}));
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 1);
    // Where only A lies under the overlay, only A.
    ui.Tap(UiWorld::FromCentre({130, 0}));
    // The point at x = 130 is inside A (up to 150) and the overlay (up to 200) but outside B (up
    // to 100).
    EXPECT_EQ(clicksA, 2);
    EXPECT_EQ(clicksB, 1);
    // Without the overlay's pass-through, the overlay swallows the tap.
    overlay->Get<SUiPassEvent>()->SetEnabled(false);
    // With a button of its own the overlay takes the click itself, so A's count stays at 2.
    overlay->AddComponent<Stage::Button>();
    ui.Tap(UiWorld::FromCentre({0, 0}));
    EXPECT_EQ(clicksA, 2);
}

TEST_F(WidgetsTest, GradientRunsFromTheLowestToTheHighestVertex) {
    SceneObject* label = Element("Lab_Score", {0, 0}, {400, 100});
    // Element adds an image by default. It is destroyed, and a frame run, before the text is
    // added, so that the two do not share the object.
    Stage::Destroy(label->Get<Stage::Image>());
    ui.world.Step();
    auto* text = label->AddComponent<Stage::Text>();
    text->SetText("Ag");
    text->SetFontSize(40);
    auto* gradient = label->AddComponent<STextGradient>();
    gradient->topColor = {1, 0, 0, 1};
    gradient->bottomColor = {0, 0, 1, 1};
    const Stage::DrawMesh mesh = text->BuildModifiedMesh(1);
    ASSERT_FALSE(mesh.vertices.empty());
    // The y axis points up, so the greatest y is the top. The pointers stay valid because the mesh
    // is not changed after this.
    const Stage::DrawVertex* top = &mesh.vertices[0];
    const Stage::DrawVertex* bottom = &mesh.vertices[0];
    for (const auto& v : mesh.vertices) {
        if (v.position.y > top->position.y) top = &v;
        if (v.position.y < bottom->position.y) bottom = &v;
    }
    EXPECT_EQ(top->color, (Stage::Color{1, 0, 0, 1}));
    EXPECT_EQ(bottom->color, (Stage::Color{0, 0, 1, 1}));
    for (const auto& v : mesh.vertices) {
        EXPECT_GE(v.color.b, 0.0f);
        // Between pure red and pure blue the two shares add up to 1. Each channel may be off by up
        // to one 8-bit step, which gives the tolerance of 2/255.
        EXPECT_NEAR(v.color.r + v.color.b, 1.0f, 2.0f / 255);  // on the line between the two
    }

    // Half way on 8-bit channels; empty and flat meshes.
    Stage::DrawMesh quad;
    quad.AddQuad({0, 0}, {1, 0}, {1, 2}, {0, 2}, Stage::Color::White());
    // The quad runs from y = 0 to y = 2, so this vertex at y = 1 lies half way. Red becomes 0.5 ×
    // 255 = 127.5, which is cut to 127 and not rounded up to 128.
    quad.vertices.push_back({{0, 1}, Stage::Color::White(), {}});
    gradient->ModifyMesh(quad);
    EXPECT_NEAR(quad.vertices.back().color.r, 127.0f / 255, 1e-6f);
    Stage::DrawMesh empty;
    // There is no first vertex to start the search for lowest and highest from, so the mesh must
    // come back empty.
    gradient->ModifyMesh(empty);
    EXPECT_TRUE(empty.vertices.empty());
    Stage::DrawMesh flat;
    // All four vertices have y = 1, so the height is zero and there is no share to compute. The
    // vertices take topColor.
    flat.AddQuad({0, 1}, {1, 1}, {1, 1}, {0, 1}, Stage::Color::White());
    gradient->ModifyMesh(flat);
    EXPECT_EQ(flat.vertices[0].color, gradient->topColor);
}

TEST_F(WidgetsTest, FontReplaceChangesTheLabelsBelowButNotItsOwn) {
    SceneObject* root = Element("Root", {0, 0});
    auto* own = root->AddComponent<Stage::Text>();
    // Made without an image because it gets a text instead.
    SceneObject* child = UiWorld::Element(root, "Child", {0, 0}, {10, 10}, false);
    auto* childText = child->AddComponent<Stage::Text>();
    SceneObject* grandchild = UiWorld::Element(child, "Grand", {0, 0}, {10, 10}, false);
    auto* grandText = grandchild->AddComponent<Stage::Text>();
    auto* replace = root->AddComponent<SFontReplace>();
    replace->TmpFont = Stage::Font::Default();
    replace->Replace();
    // The search for labels starts below the object that carries the component, so its own text
    // keeps its unset font, while both the child and the grandchild get the new one.
    EXPECT_EQ(own->GetFont(), nullptr);
    EXPECT_EQ(childText->GetFont(), Stage::Font::Default());
    EXPECT_EQ(grandText->GetFont(), Stage::Font::Default());
    EXPECT_TRUE(ui.world.HasLine("Replace Font Finish!"));
    // The message is logged bare, without the "[Debug] " prefix.
    EXPECT_FALSE(ui.world.HasLine("[Debug] Replace Font Finish!"));
}

}  // namespace
