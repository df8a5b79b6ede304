// The panel tree: creation and reuse of child panels, showing, hiding and the delayed close.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/events/EventControl.h"
#include "framework/scene/StageExtend.h"
#include "framework/ui/UiMediator.h"
#include "tests/framework/ui/UiTestSupport.h"

namespace {

using namespace TrellEngine::UI;
using Stage::SceneObject;
using UiTesting::UiWorld;

// Records the calls that reach the screen's overrides, so a test can tell that the base class went
// through the virtual methods and did not act on its own.
class UiMenuPanel : public UiPanel {
public:
    std::vector<std::string> clicks;
    int hides = 0;
    void BtnClick(SceneObject* btn) override {
        UiPanel::BtnClick(btn);
        clicks.push_back(btn->Name());
    }
    // Close() is expected to arrive here as well; the counter shows that it did.
    void Hide() override {
        UiPanel::Hide();
        ++hides;
    }
};
// Stands for a class that does not match: asked for under a name another class holds, and added by
// a listener in place of the plain panel.
class OtherPanel : public UiPanel {};
/// Opened from a template not named after the class.
class PausePanel : public UiPanel {};
/// The same, with the template's path declared: found by that name.
class MenuScreen : public UiPanel {
public:
    // The last piece of this path, UiMenuPanel, is the name under which the panel is registered,
    // and PanelNameOf takes it from here in place of the class name.
    static constexpr const char* Path = "UI/UIMenu/UiMenuPanel";
};
class MenuMediator : public UiMediator {};

class UiPanelTest : public ::testing::Test {
protected:
    // Must stay declared before win: members are initialised in order, and win reads
    // PanelRoot::WinPanel, which has to be set up by then.
    UiWorld ui;
    UiPanel* win = PanelRoot::WinPanel.Get();
};

TEST_F(UiPanelTest, ATemplatePanelIsMadeOnceAndFoundByItsType) {
    // The last piece of the path names both the object and its entry in the parent's table; the
    // whole path is kept in ResPath.
    auto* menu = win->NewChildPanel<UiMenuPanel>("UI/UIMenu/UiMenuPanel", {std::any(7)});
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Owner().Name(), "UiMenuPanel");
    EXPECT_EQ(menu->Owner().Parent(), &win->Owner());
    EXPECT_EQ(menu->ResPath, "UI/UIMenu/UiMenuPanel");
    EXPECT_EQ(menu->ParentPanel.Get(), win);
    EXPECT_NE(win->tmpPrefab, nullptr);
    // The parent's tmpPrefab holds the template loaded last, and the new panel keeps the same one
    // as its own.
    EXPECT_EQ(menu->PanelPrefab, win->tmpPrefab);
    EXPECT_FLOAT_EQ(menu->DelayTime(), 60);
    ASSERT_EQ(menu->Args.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(menu->Args[0]), 7);
    // Centred, position zero, the adapted size.
    Stage::UiRect* rect = TrellEngine::StageExtend::GetRectTransform(&menu->Owner());
    EXPECT_EQ(rect->AnchoredPosition(), Stage::Vec2(0, 0));
    EXPECT_EQ(rect->Size(), UiManager::FixedSize);
    EXPECT_EQ(menu->Owner().Layer(), 5);
    // The layer is set on the template's children too, not on the panel's root alone.
    EXPECT_EQ(menu->Owner().Child(0)->Layer(), 5);

    // Again: the same panel, its own arguments kept, GArgs replaced; not shown by the call.
    menu->Hide();
    // The name is found in the table, so the hidden panel itself comes back. The new argument 8
    // lands only in the shared GArgs, while the panel keeps the 7 it was made with.
    EXPECT_EQ(win->NewChildPanel<UiMenuPanel>("UI/UIMenu/UiMenuPanel", {std::any(8)}), menu);
    EXPECT_FALSE(menu->Owner().ActiveSelf());
    EXPECT_EQ(std::any_cast<int>(menu->Args[0]), 7);
    EXPECT_EQ(std::any_cast<int>(UiPanel::GArgs[0]), 8);
    EXPECT_EQ(win->GetChildPanel<UiMenuPanel>(), menu);
    EXPECT_EQ(win->GetChildPanel("UiMenuPanel"), menu);
    EXPECT_EQ(win->FindChildPanel("Nothing"), nullptr);
    // Another class under that name: empty, nothing made.
    EXPECT_EQ(win->NewChildPanel<OtherPanel>("UI/UIMenu/UiMenuPanel", {}), nullptr);
    // Still one child: the refused request for OtherPanel left no half-made object behind.
    EXPECT_EQ(win->Owner().ChildCount(), 1u);
    EXPECT_EQ(win->FindChildPanel<OtherPanel>(), nullptr);

    // Mediators sit beside the panel.
    auto* mediator = menu->AddMediator<MenuMediator>();
    menu->Show();
    EXPECT_EQ(menu->GetMediator<MenuMediator>(), mediator);
    EXPECT_EQ(mediator->Panel.Get(), menu);
}

TEST_F(UiPanelTest, AButtonClickReachesTheScreensBtnClickWithItsObject) {
    auto* menu = win->NewChildPanel<UiMenuPanel>("UI/UIMenu/UiMenuPanel", {});
    menu->Show();
    // Parts of the template are entered in UIComponents under their object names, which are also
    // what BtnClick sees.
    EXPECT_EQ(menu->UIComponents.count("Btn_Close"), 1u);
    EXPECT_EQ(menu->UIComponents.count("Lab_Title"), 1u);
    ui.world.Step();
    ui.Tap(UiWorld::FromCentre({100, 200}));
    EXPECT_EQ(menu->clicks, std::vector<std::string>{"Btn_Close"});
    // The same height but 300 units further left, so a hit here would mean that the button's area
    // is ignored.
    ui.Tap(UiWorld::FromCentre({-200, 200}));  // beside the button
    EXPECT_EQ(menu->clicks.size(), 1u);
}

TEST_F(UiPanelTest, PathsSharingTheirLastPieceShareOneEntryAndPlainNamesMakeEmptyObjects) {
    UiPanel* first = win->NewChildPanel<UiPanel>("A/X", {});
    UiPanel* second = win->NewChildPanel<UiPanel>("B/X", {});
    // The table is keyed by the last piece alone. Both paths give X, so the second call finds the
    // first panel and never gets to its own template.
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->Owner().ChildCount(), 0u);  // A's template, not B's

    // Cleared so that the check for null below can show that a name without a slash loads no
    // template; otherwise the one from A/X would still be there.
    win->tmpPrefab = nullptr;
    UiPanel* plain = win->NewChildPanel<UiPanel>("Plain", {});
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Owner().Name(), "Plain");
    EXPECT_EQ(plain->Owner().ChildCount(), 0u);
    EXPECT_EQ(win->tmpPrefab, nullptr);  // nothing loaded
    EXPECT_EQ(plain->PanelPrefab, nullptr);

    // A missing template gives empty and leaves no entry.
    EXPECT_EQ(win->NewChildPanel<UiPanel>("UI/Missing/Nope", {}), nullptr);
    // The failed load names the full path in the log, which is the only trace the caller gets
    // besides the empty result.
    EXPECT_TRUE(ui.world.HasLine("UI/Missing/Nope"));
    EXPECT_EQ(win->FindChildPanel("Nope"), nullptr);
}

TEST_F(UiPanelTest, TheUntypedFormLetsAListenerChooseThePanel) {
    // Only its address matters: it is the key under which the listener is added and later removed.
    int owner = 0;
    std::vector<SceneObject*> seen;
    // The untyped form raises this event with the new object before it settles on a panel. If a
    // listener has added one derived from UiPanel, that one is used; if not, a plain UiPanel is
    // added.
    TrellEngine::EventControl::AddListener(&owner, "AddLuaComponent",
                                           Stage::Delegate<SceneObject*>([&](SceneObject* o) {
                                               seen.push_back(o);
                                               if (o->Name() == "Scripted") o->AddComponent<OtherPanel>();
                                           }));
    UiPanel* scripted = win->NewChildPanel("Scripted", {});
    UiPanel* plain = win->NewChildPanel("Bare", {});
    // The listener captures seen by reference, so it must be gone before this test's locals are.
    TrellEngine::EventControl::RemvoeListener(&owner);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], &scripted->Owner());
    EXPECT_NE(dynamic_cast<OtherPanel*>(scripted), nullptr);
    // Counts derived classes as well, so one means that no plain UiPanel was put beside the
    // listener's choice.
    EXPECT_EQ(scripted->Owner().GetAll<UiPanel>().size(), 1u);
    // Compares the exact class; a dynamic_cast to UiPanel would also succeed for a derived panel.
    EXPECT_EQ(typeid(*plain), typeid(UiPanel));
    EXPECT_EQ(plain->ResPath, "Bare");
    // An existing entry is returned whatever its class.
    EXPECT_EQ(win->NewChildPanel("Scripted", {}), scripted);
}

TEST_F(UiPanelTest, CloseDestroysAfterSixtySecondsUnlessShownAgain) {
    auto* kept = win->NewChildPanel<UiMenuPanel>("UI/UIMenu/UiMenuPanel", {});
    UiPanel* dropped = win->NewChildPanel<UiPanel>("Dropped", {});
    // The raw pointer to the dropped panel is not usable after its delayed destruction, so the
    // checks go through references.
    Stage::Ref<UiPanel> keptRef(kept), droppedRef(dropped);
    kept->Close();
    dropped->Close();
    EXPECT_EQ(kept->hides, 1);  // the screen's own Hide ran
    EXPECT_FALSE(kept->Owner().ActiveSelf());
    ui.world.StepSeconds(30);
    // Shown half-way through the delay. The timer is not expected to destroy a panel that is
    // visible when it fires.
    kept->Show();
    // At 59 s both are alive; the next two seconds pass the 60 s mark, where the hidden panel goes
    // and the shown one stays.
    ui.world.StepSeconds(29);
    EXPECT_TRUE(droppedRef.IsLive());
    ui.world.StepSeconds(2);
    EXPECT_TRUE(keptRef.IsLive());
    EXPECT_EQ(win->GetChildPanel("UiMenuPanel"), kept);
    EXPECT_FALSE(droppedRef.IsLive());
    // The entry has to leave the table together with the object, or the next request would be
    // answered with a dead panel.
    EXPECT_EQ(win->PanelHelper.count("Dropped"), 0u);
    // The next request makes a new one.
    UiPanel* again = win->NewChildPanel<UiPanel>("Dropped", {});
    EXPECT_NE(again, nullptr);
    EXPECT_EQ(win->GetChildPanel("Dropped"), again);
}

TEST_F(UiPanelTest, ClosingTwiceLetsTheFirstTimerDecide) {
    UiPanel* twice = win->NewChildPanel<UiPanel>("Twice", {});
    Stage::Ref<UiPanel> ref(twice);
    twice->Close();
    ui.world.StepSeconds(20);
    twice->Show();
    // Closed at 0 s and again at 20 s, so two timers are pending, due at 60 s and at 80 s. Showing
    // the panel in between did not cancel the first.
    twice->Close();
    // Brings the time to 61 s, past the first timer but well before the second.
    ui.world.StepSeconds(41);  // the first timer finds it hidden again
    EXPECT_FALSE(ref.IsLive());
    EXPECT_EQ(win->FindChildPanel("Twice"), nullptr);
    // The second timer went with its panel: a new panel of that name outlives its moment.
    UiPanel* fresh = win->NewChildPanel<UiPanel>("Twice", {});
    Stage::Ref<UiPanel> freshRef(fresh);
    // The new panel was made at 61 s, and this runs to 91 s, past the 80 s at which the second
    // timer would have fired. Had it outlived its panel, it might have removed this one through
    // the shared name.
    ui.world.StepSeconds(30);
    EXPECT_TRUE(freshRef.IsLive());
    EXPECT_EQ(win->GetChildPanel("Twice"), fresh);
}

TEST_F(UiPanelTest, CloseImmediateRemovesAtOnceAndHideAllKeepsTheTable) {
    auto* menu = win->NewChildPanel<UiMenuPanel>("UI/UIMenu/UiMenuPanel", {});
    UiPanel* other = win->NewChildPanel<UiPanel>("Other", {});
    menu->Show();
    win->HideAllChildPanel();
    EXPECT_FALSE(menu->Owner().ActiveSelf());
    EXPECT_FALSE(other->Owner().ActiveSelf());
    // Hiding leaves both entries in place, so a later request still finds the same panels.
    EXPECT_EQ(win->PanelHelper.size(), 2u);

    Stage::Ref<UiPanel> ref(menu);
    // The entry goes within this call, but the object lives on until the frame ends, hence the
    // Step() before its reference is checked.
    menu->CloseImmediate();
    EXPECT_EQ(win->FindChildPanel("UiMenuPanel"), nullptr);
    ui.world.Step();
    EXPECT_FALSE(ref.IsLive());
    auto* fresh = win->NewChildPanel<UiMenuPanel>("UI/UIMenu/UiMenuPanel", {});
    EXPECT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->clicks.empty());
}

TEST_F(UiPanelTest, APanelSetUpOutsideNewChildPanelTakesTheLastArguments) {
    // Made only for its side effect: the arguments of this call stay behind in the shared GArgs.
    win->NewChildPanel<UiPanel>("Carrier", {std::any(std::string("last"))});
    auto* loose = SceneObject::Create("Loose", ui.Win());
    // Added by hand, so no caller passes arguments or a parent: set-up takes the first from GArgs
    // and finds the second through the object it was created under.
    auto* panel = loose->AddComponent<UiPanel>();
    ASSERT_EQ(panel->Args.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(panel->Args[0]), "last");
    EXPECT_EQ(panel->ParentPanel.Get(), win);
}

TEST_F(UiPanelTest, APanelIsFoundByItsTemplatesNameAndAMissSaysWhatIsRegistered) {
    // Registered as UiMenuPanel after the template, although its class is PausePanel and declares
    // no path, so a search by class looks for the wrong name.
    ASSERT_NE(win->NewChildPanel<PausePanel>("UI/UIMenu/UiMenuPanel", {}), nullptr);
    // Drops the lines from making the panel, so the check below can only match what the failed
    // lookup writes.
    ui.world.ClearLines();
    EXPECT_EQ(win->GetChildPanel<PausePanel>(), nullptr);
    EXPECT_TRUE(
        ui.world.HasLine("GetChildPanel<PausePanel>: no panel named 'PausePanel', but one of that class is "
                         "named 'UiMenuPanel' after its template UI/UIMenu/UiMenuPanel"));
    // A miss with nothing of that class opened names what was looked for and what is there.
    win->NewChildPanel<UiPanel>("Other", {});
    ui.world.ClearLines();
    // No panel of this class is open, so the message lists the registered names instead. They come
    // in name order, with Other before UiMenuPanel although it was made later.
    EXPECT_EQ(win->GetChildPanel<OtherPanel>(), nullptr);
    EXPECT_TRUE(
        ui.world.HasLine("GetChildPanel<OtherPanel> on Win: no panel named 'OtherPanel'; "
                         "registered: 'Other', 'UiMenuPanel'"));
    ui.world.ClearLines();
    EXPECT_EQ(win->GetChildPanel("Gone"), nullptr);
    EXPECT_TRUE(
        ui.world.HasLine("GetChildPanel(\"Gone\") on Win: no panel named 'Gone'; registered: "
                         "'Other', 'UiMenuPanel'"));
    // Asking whether it is there is no error: screens look before they open.
    ui.world.ClearLines();
    EXPECT_EQ(win->FindChildPanel<OtherPanel>(), nullptr);
    EXPECT_EQ(win->FindChildPanel("Gone"), nullptr);
    EXPECT_EQ(win->FindChildPanel<PausePanel>(), nullptr);
    // Covers the three lookups above, including the PausePanel one, for which GetChildPanel does
    // write a line.
    EXPECT_TRUE(ui.world.Lines().empty());
}

TEST_F(UiPanelTest, AClassThatDeclaresItsTemplatePathIsFoundByThatName) {
    auto* menu = win->NewChildPanel<MenuScreen>(MenuScreen::Path, {});
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(UiPanel::PanelNameOf<MenuScreen>(), "UiMenuPanel");
    // Without a declared path the class name itself is the panel's name.
    EXPECT_EQ(UiPanel::PanelNameOf<PausePanel>(), "PausePanel");
    EXPECT_EQ(win->GetChildPanel<MenuScreen>(), menu);
}

}  // namespace
