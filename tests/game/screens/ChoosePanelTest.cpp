// The choose screen: a free skin 1, or tofu 1 once that skin is owned, for a rewarded video.

#include <gtest/gtest.h>

#include <string>

#include "framework/scene/StageExtend.h"
#include "game/SceneMgr.h"
#include "game/screens/UiChoosePanel.h"
#include "game/screens/UiUnLockPanel.h"
#include "tests/game/screens/ScreensFixture.h"

namespace Mirel {
namespace {

using Testing::StartedGame;
using TrellEngine::StageExtend;

// Opens the choose screen over a started game, taps its buttons with real clicks, and follows the
// result into the profile, the panel's closing and the rebuilt scene. What the player owns decides
// the offer, so a test sets up the profile before it calls Open. No ad refusal is scripted here,
// and the reward arrives within the two frames that TapIn steps after the click.
class ChoosePanelTest : public ::testing::Test {
protected:
    UiChoosePanel* Open() {
        auto* panel = game.WinLayer().NewChildPanel<UiChoosePanel>("UI/UIMenu/UiChoosePanel", {});
        EXPECT_NE(panel, nullptr);
        panel->Show();
        game.World().Step(2);
        return panel;
    }
    void TapIn(Stage::SceneObject& root, const std::string& name) {
        // Looks below the given root only, so a button of the same name on another open screen is
        // not picked.
        Stage::SceneObject* target = StageExtend::GetChildByName(&root, name);
        ASSERT_TRUE(target->ActiveInHierarchy()) << name;
        game.World().Click(Stage::ElementProbe::CentreOnScreen(*StageExtend::GetRectTransform(target)));
        game.World().Step(2);
    }
    bool Gone() { return game.WinLayer().FindChildPanel<UiChoosePanel>() == nullptr; }

    StartedGame game;
    // An alias of the live profile, not a copy: writes here are what the screen reads, and its
    // gifts show up here.
    UserData& data = CommonDate::UserData;
};

TEST_F(ChoosePanelTest, OffersSkinOneFirstAndTheVideoSelectsIt) {
    UiChoosePanel* panel = Open();
    EXPECT_FALSE(panel->IsTofu);
    EXPECT_TRUE(panel->TrRole->ActiveSelf());
    EXPECT_FALSE(panel->TrDoufu->ActiveSelf());
    // The offer is drawn by the UI camera.
    for (Stage::Transform* t : panel->TrRole->GetAllInDescendants<Stage::Transform>(true))
        if (&t->Owner() != panel->TrRole.Get() && t->Owner().Parent() != panel->TrRole.Get()) {
            // The offer's root and its direct children are passed over; the layer is checked from
            // the grandchildren down.
            EXPECT_EQ(t->Owner().Layer(), UiUnLockPanel::UiLayer) << t->Owner().Name();
        }

    TapIn(panel->Owner(), "Btn_Ad");
    EXPECT_EQ(data.NnLockSkins, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(data.CurSkinId, 1);
    EXPECT_EQ(data.NnLockToufus, (std::vector<std::int32_t>{0}));
    EXPECT_TRUE(Gone());
    // The gift is also put on: the girl in the scene is now the one built for skin id 1.
    EXPECT_EQ(SceneMgr::Instance()->GirlObj->Name(), "role_1");
    EXPECT_TRUE(game.World().HasLine("[Debug] Btn_Ad"));
}

TEST_F(ChoosePanelTest, WithSkinOneOwnedOffersTofuOne) {
    // Skin 1 is owned but not worn, which shows that the offer follows ownership and not the
    // current choice.
    data.NnLockSkins = {0, 1};
    data.CurSkinId = 0;
    UiChoosePanel* panel = Open();
    EXPECT_TRUE(panel->IsTofu);
    EXPECT_FALSE(panel->TrRole->ActiveSelf());
    EXPECT_TRUE(panel->TrDoufu->ActiveSelf());

    TapIn(panel->Owner(), "Btn_Ad");
    EXPECT_EQ(data.NnLockToufus, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(data.CurToufuId, 1);
    EXPECT_EQ(data.CurSkinId, 0);
    EXPECT_TRUE(Gone());
    Stage::Transform* props = SceneMgr::Instance()->TrProps.Get();
    // Guards the index below: with no children, the unsigned count minus one would wrap to a huge
    // number.
    ASSERT_GT(props->ChildCount(), 0u);
    EXPECT_EQ(props->Child(props->ChildCount() - 1)->Owner().Name(), "doufu_1");
}

TEST_F(ChoosePanelTest, CloseGivesNothingAndRebuildsTheScene) {
    data.CurSkinId = 0;
    UiChoosePanel* panel = Open();
    // Kept only to compare addresses after the tap; the object may be gone by then, so it must not
    // be dereferenced.
    Stage::SceneObject* girlBefore = SceneMgr::Instance()->GirlObj.Get();
    TapIn(panel->Owner(), "Btn_Close");
    // Compares the whole profile with a new one, so a change to any compared field would show, not
    // just skins and tofus.
    EXPECT_EQ(data, UserData{});
    EXPECT_TRUE(Gone());
    EXPECT_NE(SceneMgr::Instance()->GirlObj.Get(), girlBefore);
}

}  // namespace
}  // namespace Mirel
