// The settings screen: the sound and vibration switches change the game and the profile, their
// "on" marks follow, the profile on disk keeps them across a restart, and closing shows the menu.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "bridges/SDKManager.h"
#include "engine/core/Clock.h"
#include "engine/render/RenderSystem.h"
#include "framework/scene/StageExtend.h"
#include "framework/sound/SSoundManager.h"
#include "framework/storage/LocalDataMgr.h"
#include "game/screens/ScreenComponents.h"
#include "game/screens/UiMenuPanel.h"
#include "game/screens/UiSettingPanel.h"
#include "tests/game/screens/LookCase.h"
#include "tests/game/screens/ScreensFixture.h"

namespace Mirel {
namespace {

using Testing::StartedGame;
using TrellEngine::SDKManager;
using TrellEngine::SSoundManager;
using TrellEngine::StageExtend;
using namespace std::chrono_literals;

UiSettingPanel* ShownSettings(StartedGame& game) {
    RegisterScreenComponents();
    auto* panel = game.WinLayer().NewChildPanel<UiSettingPanel>(UiSettingPanel::Path, {});
    if (panel) panel->Show();
    game.World().Step(2);
    return panel;
}

bool MarkOn(const Stage::Ref<Stage::SceneObject>& btn) {
    return btn && StageExtend::GetChildByName(btn.Get(), "on")->ActiveSelf();
}

/// The volumes of the three sources, or -1 for a missing one.
struct Volumes {
    float bg, loop, once;
};
Volumes SourceVolumes() {
    SSoundManager* sound = SSoundManager::Instance();
    auto volume = [](Stage::AudioSource* s) { return s ? s->Volume() : -1.0f; };
    return {volume(sound->BgAudioSource()), volume(sound->LoopAudioSourc()),
            volume(sound->OnceAudioSource())};
}

void ExpectVolumes(float expected) {
    const Volumes v = SourceVolumes();
    EXPECT_FLOAT_EQ(v.bg, expected);
    EXPECT_FLOAT_EQ(v.loop, expected);
    EXPECT_FLOAT_EQ(v.once, expected);
}

class SettingTest : public ::testing::Test {
protected:
    void SetUp() override {
        panel = ShownSettings(game);
        ASSERT_NE(panel, nullptr);
    }

    StartedGame game;
    UiSettingPanel* panel = nullptr;
    UserData& data = CommonDate::UserData;
};

TEST_F(SettingTest, NewProfileShowsBothSwitchesOn) {
    ASSERT_TRUE(panel->SoundBtn);
    ASSERT_TRUE(panel->ShakeBtn);
    EXPECT_EQ(panel->SoundBtn->Name(), "Btn_Sound");
    EXPECT_EQ(panel->ShakeBtn->Name(), "Btn_Shake");
    EXPECT_TRUE(MarkOn(panel->SoundBtn));
    EXPECT_TRUE(MarkOn(panel->ShakeBtn));
    ExpectVolumes(1.0f);
}

TEST_F(SettingTest, SoundSwitchSilencesAndRestoresAllThreeSources) {
    game.World().ClearLines();
    ASSERT_TRUE(game.Tap("Btn_Sound"));
    EXPECT_FALSE(data.IsSound);
    EXPECT_FALSE(MarkOn(panel->SoundBtn));
    ExpectVolumes(0.0f);
    EXPECT_TRUE(data.IsShake);
    EXPECT_TRUE(SDKManager::IsVibrate);
    EXPECT_TRUE(game.World().HasLine("[Debug] Btn_Sound"));
    // The press's own click was started before the switch and goes on, silenced with the rest.
    Stage::AudioSource* once = SSoundManager::Instance()->OnceAudioSource();
    ASSERT_NE(once, nullptr);
    EXPECT_GE(once->PlayingCount(), 1);

    ASSERT_TRUE(game.Tap("Btn_Sound"));
    EXPECT_TRUE(data.IsSound);
    EXPECT_TRUE(MarkOn(panel->SoundBtn));
    ExpectVolumes(1.0f);
}

TEST_F(SettingTest, VibrationSwitchGatesVibrationAndLeavesSoundAlone) {
    ASSERT_TRUE(game.Tap("Btn_Shake"));
    EXPECT_FALSE(data.IsShake);
    EXPECT_FALSE(SDKManager::IsVibrate);
    EXPECT_FALSE(MarkOn(panel->ShakeBtn));
    EXPECT_TRUE(data.IsSound);
    EXPECT_TRUE(MarkOn(panel->SoundBtn));
    ExpectVolumes(1.0f);

    ASSERT_TRUE(game.Tap("Btn_Shake"));
    EXPECT_TRUE(data.IsShake);
    EXPECT_TRUE(SDKManager::IsVibrate);
    EXPECT_TRUE(MarkOn(panel->ShakeBtn));
}

// The screen opened from the menu covers it: taps meant for the menu below do nothing, and
// closing leaves the menu as it was; reopening shows the same panel with its switches as left.
TEST(SettingFromMenuTest, OpensOverTheMenuAndClosesBackToIt) {
    StartedGame game;
    RegisterScreenComponents();
    auto* menu = game.WinLayer().GetChildPanel<UiMenuPanel>();
    if (!menu) {
        menu = game.WinLayer().NewChildPanel<UiMenuPanel>("UI/UIMenu/UiMenuPanel", {});
        ASSERT_NE(menu, nullptr);
        menu->Show();
    }
    game.World().Step(2);
    ASSERT_TRUE(game.Tap("Btn_Setting"));
    auto* panel = game.WinLayer().GetChildPanel<UiSettingPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->Owner().ActiveSelf());

    game.World().ClearLines();
    ASSERT_TRUE(game.Tap("Btn_Guanka"));  // covered by the screen
    EXPECT_TRUE(menu->Owner().ActiveSelf());
    EXPECT_FALSE(game.World().HasLine("Btn_Guanka"));

    ASSERT_TRUE(game.Tap("Btn_Sound"));
    ASSERT_TRUE(game.Tap("Btn_Close"));
    EXPECT_FALSE(panel->Owner().ActiveSelf());
    EXPECT_TRUE(game.World().HasLine("[Debug] Btn_Close"));
    EXPECT_TRUE(menu->Owner().ActiveInHierarchy());
    EXPECT_EQ(game.Find("Btn_Sound"), nullptr);

    ASSERT_TRUE(game.Tap("Btn_Setting"));
    EXPECT_EQ(game.WinLayer().GetChildPanel<UiSettingPanel>(), panel);
    EXPECT_TRUE(panel->Owner().ActiveSelf());
    EXPECT_FALSE(MarkOn(panel->SoundBtn));
    EXPECT_TRUE(MarkOn(panel->ShakeBtn));
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Both switches off, then a restart on the same data: the profile was on disk within a second,
// the new run starts silent and without vibration, and the screen opens with both marks hidden.
TEST(SettingRestartTest, SwitchesSurviveARestart) {
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("lumbra_setting_" + std::to_string(stamp));
    std::filesystem::create_directories(dir);
    Stage::TestWorld::Options options;
    options.dataDir = dir;
    {
        StartedGame game(options);
        // The store writes by the wall clock; a clock of our own makes "a second later" exact.
        auto clock = std::make_unique<Stage::ManualClock>(std::chrono::system_clock::now() + 1h);
        Stage::ManualClock* wall = clock.get();
        game.World().GetEngine().SetWallClock(std::move(clock));
        game.World().Step(1);                            // the write due at the jump
        TrellEngine::LocalDataMgr::Instance()->Flush();  // writes wait for the disk on a thread of their own
        UiSettingPanel* panel = ShownSettings(game);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(game.Tap("Btn_Sound"));
        ASSERT_TRUE(game.Tap("Btn_Shake"));
        EXPECT_EQ(ReadFile(dir / "LocalDataMgr.json").find("\"IsSound\":false"), std::string::npos);
        wall->Advance(1000ms);
        game.World().Step(1);
        TrellEngine::LocalDataMgr::Instance()->Flush();
        const std::string saved = ReadFile(dir / "LocalDataMgr.json");
        EXPECT_NE(saved.find("\"IsSound\":false"), std::string::npos) << saved;
        EXPECT_NE(saved.find("\"IsShake\":false"), std::string::npos) << saved;
    }
    {
        StartedGame game(options);
        EXPECT_FALSE(CommonDate::UserData.IsSound);
        EXPECT_FALSE(CommonDate::UserData.IsShake);
        EXPECT_FALSE(SDKManager::IsVibrate);
        ExpectVolumes(0.0f);
        UiSettingPanel* panel = ShownSettings(game);
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(MarkOn(panel->SoundBtn));
        EXPECT_FALSE(MarkOn(panel->ShakeBtn));
        // Switched back on, the sound comes back at once.
        ASSERT_TRUE(game.Tap("Btn_Sound"));
        ExpectVolumes(1.0f);
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

// Headless screenshots for looking at the screen in each language and on a tall phone; nothing
// may log an error while it is drawn.
class SettingLookTest : public ::testing::TestWithParam<Testing::LookCase> {};

TEST_P(SettingLookTest, RendersWithoutErrors) {
    const Testing::LookCase& look = GetParam();
    StartedGame game(look.Options());
    game.World().ClearLines();
    RegisterScreenComponents();
    if (auto* menu = game.WinLayer().NewChildPanel<UiMenuPanel>("UI/UIMenu/UiMenuPanel", {})) menu->Show();
    UiSettingPanel* panel = ShownSettings(game);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(game.Tap("Btn_Shake"));  // one switch on, one off
    game.World().Step(2);
    look.Save(game.World(), "settings");
    Testing::ExpectNoErrorLines(game.World());
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingLookTest, Testing::kPhoneLooks, Testing::LookName);

}  // namespace
}  // namespace Mirel
