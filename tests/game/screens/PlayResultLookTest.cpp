// Headless pictures of the play, revive and result screens over real games, in English and
// Chinese at 720 x 1280 and in English at 1080 x 2340. They go to "screenshots/" in the working
// folder for people to look at; the checks make sure each picture shows its screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "game/AutoPlayer.h"
#include "game/CommonDate.h"
#include "game/SceneMgr.h"
#include "game/screens/UiMenuPanel.h"
#include "game/screens/UiPlayPanel.h"
#include "game/screens/UiResultPanel.h"
#include "tests/game/screens/ScreensFixture.h"

namespace Mirel {
namespace {

using Testing::StartedGame;

struct Look {
    const char* language;
    int width, height;
    /// Whether an endless game follows the level game.
    bool endless = true;
};

class Pictures {
public:
    /// The started game draws only the frames that are read, so each picture draws the frame
    /// it shows.
    Pictures(StartedGame& game, const Look& look)
        : _game(game), _look(look), _render(game.World().GetEngine().Module<Stage::RenderSystem>()) {
        std::filesystem::create_directories("screenshots");
    }
    /// Saves this frame as screenshots/<what>_<language>_<w>x<h>.png and returns its pixels.
    std::vector<std::uint8_t> Take(const std::string& what) {
        const std::string name = "screenshots/" + what + "_" + _look.language + "_" +
                                 std::to_string(_look.width) + "x" + std::to_string(_look.height) + ".png";
        std::string error;
        EXPECT_TRUE(_render.SaveScreenshot(name, error)) << error;
        return _render.ReadPixels();
    }
    /// Brightness (0..765) at a point given as fractions of the screen, from the top left.
    int Brightness(const std::vector<std::uint8_t>& pixels, float fx, float fy) const {
        const auto x = static_cast<std::size_t>(fx * static_cast<float>(_look.width));
        const auto y = static_cast<std::size_t>(fy * static_cast<float>(_look.height));
        const std::size_t i = (y * static_cast<std::size_t>(_look.width) + x) * 4;
        return pixels[i] + pixels[i + 1] + pixels[i + 2];
    }

private:
    StartedGame& _game;
    Look _look;
    Stage::RenderSystem& _render;
};

/// Taps the play area whenever the bot would, until `floors` blocks stand or the game ends.
void PlayTo(StartedGame& game, int floors) {
    SceneMgr& director = *SceneMgr::Instance();
    AutoPlayer bot;
    for (int frame = 0; frame < 60 * 60 && director.Cnt < floors && !CommonDate::GameOver; ++frame) {
        if (auto reading = AutoPlayer::Read(director))
            if (bot.Decide(*reading, 1.0f / 60)) game.Tap("Obj_Operate");
        game.World().Step();
    }
}

void StartGame(StartedGame& game, bool wujin) {
    CommonDate::IsWujin = wujin;
    game.WinLayer().NewChildPanel<UiPlayPanel>("UI/UIPlay/UiPlayPanel", {})->Show();
    SceneMgr::Instance()->GameStart();
    game.World().Step();
}

class PlayResultLook : public ::testing::TestWithParam<Look> {};

TEST_P(PlayResultLook, PlayReviveAndResult) {
    const Look look = GetParam();
    Stage::TestWorld::Options options;
    options.languageTag = look.language;
    options.screenWidth = look.width;
    options.screenHeight = look.height;
    StartedGame game(options);
    Pictures pictures(game, look);
    CommonDate::UserData.MapId = 3;
    CommonDate::UserData.Record = 9;

    StartGame(game, false);
    PlayTo(game, 3);
    ASSERT_EQ(SceneMgr::Instance()->Cnt, 3);
    game.World().StepSeconds(0.15);  // the floating points on their way
    const auto play = pictures.Take("play");
    const UiPlayPanel* screen = game.WinLayer().GetChildPanel<UiPlayPanel>();
    EXPECT_NE(screen->ScoreLab->GetText(), "0");
    EXPECT_TRUE(screen->TrFlowText->Owner().ActiveInHierarchy());

    // No more taps: the girl is hit and the revive is offered over the play screen.
    for (int i = 0; i < 600 && !game.Find("Btn_Ad"); ++i) game.World().Step();
    ASSERT_NE(game.Find("Btn_Ad"), nullptr);
    game.World().StepSeconds(2.1);
    const auto revive = pictures.Take("revive");
    EXPECT_LT(pictures.Brightness(revive, 0.05f, 0.5f), pictures.Brightness(play, 0.05f, 0.5f));  // dimmed

    ASSERT_TRUE(game.Tap("Btn_Close"));
    game.World().StepSeconds(1.8);
    ASSERT_NE(game.Find("Btn_Menu"), nullptr);
    const auto result = pictures.Take("result");
    EXPECT_GT(pictures.Brightness(result, 0.5f, 0.5f), 600);  // the cream card in the middle

    if (!look.endless) return;
    // Back to the menu, then an endless game lost at once: the record hint and the endless result.
    ASSERT_TRUE(game.Tap("Btn_Menu"));
    game.World().Step();
    UiMenuPanel* menu = game.WinLayer().GetChildPanel<UiMenuPanel>();
    ASSERT_NE(menu, nullptr);
    CommonDate::IsWujin = true;
    menu->GameStart();
    for (int i = 0; i < 600 && !game.Find("Btn_Ad"); ++i) game.World().Step();
    game.World().StepSeconds(2.1);
    ASSERT_NE(game.Find("Lab_Content"), nullptr);
    pictures.Take("revive_endless");
    ASSERT_TRUE(game.Tap("Btn_Close"));
    game.World().StepSeconds(1.8);
    ASSERT_NE(game.Find("Btn_Menu"), nullptr);
    pictures.Take("result_endless");
}

INSTANTIATE_TEST_SUITE_P(Screens, PlayResultLook,
                         ::testing::Values(Look{"en", 720, 1280}, Look{"zh", 720, 1280},
                                           Look{"ja", 720, 1280}, Look{"en", 1080, 2340, false}),
                         [](const ::testing::TestParamInfo<Look>& param) {
                             return std::string(param.param.language) + "_" +
                                    std::to_string(param.param.width);
                         });

}  // namespace
}  // namespace Mirel
