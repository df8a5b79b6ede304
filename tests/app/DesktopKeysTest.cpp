// The keyboard of the desktop build, in a game started as the player starts it: Space presses
// the play area, Escape the way out of the topmost screen once it shows, and quits from the bare
// menu.
#include <gtest/gtest.h>

#include "app/DesktopKeys.h"
#include "engine/core/InputEvent.h"
#include "game/Girl.h"
#include "game/SceneMgr.h"
#include "game/screens/UiFuhuoPanel.h"
#include "game/screens/UiMenuPanel.h"
#include "game/screens/UiPlayPanel.h"
#include "game/screens/UiResultPanel.h"
#include "game/screens/UiSettingPanel.h"
#include "game/screens/UiShopPanel.h"
#include "game/screens/UiUnLockPanel.h"
#include "tests/game/screens/ScreensFixture.h"

namespace Lumbra {
namespace {

using Mirel::Testing::StartedGame;

class DesktopKeysTest : public ::testing::Test {
protected:
    /// A key press, then the frames in which it turns into a tap.
    void Press(Stage::Key key) {
        game.World().PressKey(key);
        game.World().Step(2);
    }
    template <class Screen>
    bool Shows() {
        return game.World().GetEngine().FindFirst<Screen>() != nullptr;
    }
    template <class Screen>
    bool WaitFor(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !Shows<Screen>(); ++i) game.World().Step();
        return Shows<Screen>();
    }
    bool Quitting() { return game.World().GetEngine().QuitRequested(); }

    StartedGame game;
    DesktopKeys keys{game.World().GetEngine()};
};

TEST_F(DesktopKeysTest, SpaceJumpsDuringPlayAndEscapeLeadsOutOfEachScreenInTurn) {
    ASSERT_TRUE(Shows<Mirel::UiMenuPanel>());
    Press(Stage::Key::Space);  // no play area on the menu
    EXPECT_FALSE(Shows<Mirel::UiPlayPanel>());

    ASSERT_TRUE(game.Tap("Btn_Guanka"));
    game.World().Step(2);
    ASSERT_TRUE(Shows<Mirel::UiPlayPanel>());
    Press(Stage::Key::Escape);  // nothing during play
    EXPECT_FALSE(Quitting());
    EXPECT_FALSE(Mirel::CommonDate::GameOver);
    Press(Stage::Key::Enter);
    EXPECT_TRUE(Mirel::SceneMgr::Instance()->GirlScript->IsJump);

    // The revive screen's way out shows after 2 s; before that Escape does nothing.
    ASSERT_TRUE(WaitFor<Mirel::UiFuhuoPanel>(10));
    Press(Stage::Key::Escape);
    EXPECT_TRUE(Shows<Mirel::UiFuhuoPanel>());
    Press(Stage::Key::Space);  // the revive screen covers the play area
    EXPECT_TRUE(Shows<Mirel::UiFuhuoPanel>());
    game.World().StepSeconds(Mirel::UiFuhuoPanel::CloseDelay);
    Press(Stage::Key::Escape);
    EXPECT_FALSE(Shows<Mirel::UiFuhuoPanel>());
    EXPECT_TRUE(Mirel::CommonDate::GameOver);

    ASSERT_TRUE(WaitFor<Mirel::UiResultPanel>(3));
    Press(Stage::Key::Escape);  // the result screen's menu button
    EXPECT_FALSE(Shows<Mirel::UiResultPanel>());
    EXPECT_TRUE(Shows<Mirel::UiMenuPanel>());
    EXPECT_EQ(Mirel::CommonDate::UserData.PlayCount, 1);

    ASSERT_TRUE(game.Tap("Btn_Setting"));
    game.World().Step(2);
    ASSERT_TRUE(Shows<Mirel::UiSettingPanel>());
    Press(Stage::Key::Escape);
    EXPECT_FALSE(Shows<Mirel::UiSettingPanel>());
    EXPECT_FALSE(Quitting());

    // The bare menu: the first Escape only shows the hint; a second within two seconds quits.
    Press(Stage::Key::Escape);
    EXPECT_FALSE(Quitting());
    ASSERT_NE(game.Find("Lab_Hint"), nullptr);
    Press(Stage::Key::Escape);
    EXPECT_TRUE(Quitting());
}

TEST_F(DesktopKeysTest, TwoEscapesFarApartOnTheMenuDoNotQuitAndTheHintGoes) {
    ASSERT_TRUE(Shows<Mirel::UiMenuPanel>());
    Press(Stage::Key::Escape);
    game.World().StepSeconds(DesktopKeys::kQuitWindow + 0.1);
    EXPECT_EQ(game.Find("Lab_Hint"), nullptr);
    Press(Stage::Key::Escape);
    EXPECT_FALSE(Quitting());
    EXPECT_NE(game.Find("Lab_Hint"), nullptr);
}

// Leaving the result screen in a hurry lands on the menu without quitting.
TEST_F(DesktopKeysTest, EscapeTwiceFromTheResultScreenStaysInTheGame) {
    auto* result = game.WinLayer().NewChildPanel<Mirel::UiResultPanel>("UI/UIResult/UiResultPanel", {});
    ASSERT_NE(result, nullptr);
    result->Show();
    game.World().Step();
    Press(Stage::Key::Escape);
    EXPECT_TRUE(Shows<Mirel::UiMenuPanel>());
    Press(Stage::Key::Escape);
    EXPECT_FALSE(Quitting());
}

TEST_F(DesktopKeysTest, EscapeUsesTheUnlockedSkinBeforeClosingTheShopBelow) {
    Mirel::CommonDate::UserData.Coin = 300;
    ASSERT_TRUE(game.Tap("Btn_Skin"));
    game.World().Step(2);
    ASSERT_TRUE(game.Tap("Btn_Choose"));
    ASSERT_TRUE(WaitFor<Mirel::UiUnLockPanel>(2));
    Press(Stage::Key::Escape);
    EXPECT_FALSE(Shows<Mirel::UiUnLockPanel>());
    EXPECT_TRUE(Shows<Mirel::UiShopPanel>());
    Press(Stage::Key::Escape);
    EXPECT_FALSE(Shows<Mirel::UiShopPanel>());
    EXPECT_TRUE(Shows<Mirel::UiMenuPanel>());
    EXPECT_FALSE(Quitting());
}

}  // namespace
}  // namespace Lumbra
