// Headless pictures of the play, revive and result screens over real games of both modes, in the
// three languages at 720 x 1280 and in English at 1080 x 2340, for people to look at; the checks
// make sure each picture shows its screen.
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
#include "game/screens/UiPlayPanel.h"
#include "game/screens/UiResultPanel.h"
#include "tests/game/screens/ElementChecks.h"
#include "tests/game/screens/LookCase.h"
#include "tests/game/screens/ScreensFixture.h"

namespace Mirel {
namespace {

using Testing::StartedGame;

using Testing::LookCase;

class Pictures {
public:
    /// The started game draws only the frames that are read, so each picture draws the frame
    /// it shows.
    Pictures(StartedGame& game, const LookCase& look)
        : _game(game), _look(look), _render(game.World().GetEngine().Module<Stage::RenderSystem>()) {}
    /// Saves this frame as the picture `what` and returns its pixels.
    std::vector<std::uint8_t> Take(const std::string& what) {
        _look.Save(_game.World(), what);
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
    LookCase _look;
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

/// Starts a game from the menu's mode button, as the player does.
void StartGame(StartedGame& game, bool wujin) {
    ASSERT_TRUE(game.Tap(wujin ? "Btn_Wujin" : "Btn_Guanka"));
    game.World().Step();
}

class PlayResultLook : public ::testing::TestWithParam<LookCase> {};

TEST_P(PlayResultLook, PlayReviveAndResult) {
    const LookCase look = GetParam();
    UserData profile;
    profile.MapId = 3;
    profile.Record = 9;
    StartedGame game(look.Options(), profile);
    Pictures pictures(game, look);

    StartGame(game, false);
    PlayTo(game, 3);
    ASSERT_EQ(SceneMgr::Instance()->Cnt, 3);
    game.World().StepSeconds(0.15);  // the floating points on their way
    const auto play = pictures.Take("play");
    const UiPlayPanel* screen = game.WinLayer().GetChildPanel<UiPlayPanel>();
    Testing::ExpectOnScreen({"Lab_Score", "Tr_Level", "Img_Cur", "Img_Next"});
    Testing::ExpectTextsFit(screen->Owner());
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
    Testing::ExpectOnScreen({"Card", "Btn_Ad", "Btn_Menu", "Lab_Title", "Lab_Content"});
    Testing::ExpectTextsFit(game.WinLayer().GetChildPanel<UiResultPanel>()->Owner());
    EXPECT_GT(pictures.Brightness(result, 0.5f, 0.5f), 600);  // the cream card in the middle

    // Back to the menu, then an endless game lost at once: the record hint and the endless result.
    ASSERT_TRUE(game.Tap("Btn_Menu"));
    game.World().Step();
    StartGame(game, true);
    for (int i = 0; i < 600 && !game.Find("Btn_Ad"); ++i) game.World().Step();
    game.World().StepSeconds(2.1);
    ASSERT_NE(game.Find("Lab_Content"), nullptr);
    pictures.Take("revive_endless");
    ASSERT_TRUE(game.Tap("Btn_Close"));
    game.World().StepSeconds(1.8);
    ASSERT_NE(game.Find("Btn_Menu"), nullptr);
    pictures.Take("result_endless");
    Testing::ExpectTextsFit(game.WinLayer().GetChildPanel<UiResultPanel>()->Owner());
}

// Through a whole jump, and the throw after a hit, the score's box never meets hers.
class ScoreClearOfHer : public ::testing::TestWithParam<LookCase> {};

TEST_P(ScoreClearOfHer, DuringAJumpAndAThrow) {
    const LookCase look = GetParam();
    StartedGame game(look.Options());
    StartGame(game, false);
    const UiPlayPanel* screen = game.WinLayer().GetChildPanel<UiPlayPanel>();
    ASSERT_NE(screen, nullptr);
    const auto* score = dynamic_cast<const Stage::UiRect*>(&screen->ScoreLab->GetTransform());
    ASSERT_NE(score, nullptr);
    const auto clear = [&](const char* when) {
        const Testing::ScreenBox girl = Testing::SpritesBox(*SceneMgr::Instance()->GirlObj);
        const Testing::ScreenBox box = Testing::BoxOf(*score);
        EXPECT_FALSE(box.Meets(girl))
            << when << " at " << game.World().GetEngine().GameTime() << " s: score up to " << box.bottom
            << " px from the bottom, her head at " << girl.top;
    };
    game.World().StepSeconds(1.2);
    ASSERT_TRUE(game.Tap("Obj_Operate"));  // too early for the block: a whole jump, then the hit
    for (int frame = 0; frame < 60 * 5 && !game.Find("Btn_Ad"); ++frame) {
        game.World().Step();
        clear(CommonDate::GameOver ? "the throw" : "the jump");
    }
}

// Through a won level, the finish ribbon never passes behind the score or the level bar, and the
// floating "+N" of each landing stays above the level bar.
class TopBandClear : public ::testing::TestWithParam<LookCase> {};

TEST_P(TopBandClear, TheRibbonAndThePointsThroughAWonLevel) {
    const LookCase look = GetParam();
    StartedGame game(look.Options());
    CommonDate::UserData.MapId = 1;
    StartGame(game, false);
    const UiPlayPanel* screen = game.WinLayer().GetChildPanel<UiPlayPanel>();
    ASSERT_NE(screen, nullptr);
    const auto* score = dynamic_cast<const Stage::UiRect*>(&screen->ScoreLab->GetTransform());
    const auto* level = dynamic_cast<const Stage::UiRect*>(screen->TrLevel.Get());
    const auto* flow = dynamic_cast<const Stage::UiRect*>(screen->TrFlowText.Get());
    ASSERT_TRUE(score && level && flow);
    SceneMgr& director = *SceneMgr::Instance();
    AutoPlayer bot;
    int ribbonFrames = 0, flowFrames = 0;
    for (int frame = 0; frame < 60 * 60 && !CommonDate::IsWin; ++frame) {
        if (auto reading = AutoPlayer::Read(director))
            if (bot.Decide(*reading, 1.0f / 60)) game.Tap("Obj_Operate");
        game.World().Step();
        const Testing::ScreenBox ribbon = Testing::SpritesBox(director.TrFinish->Owner());
        if (ribbon.left < ribbon.right) ++ribbonFrames;
        EXPECT_FALSE(ribbon.Meets(Testing::BoxOf(*score))) << "floor " << director.Cnt;
        EXPECT_FALSE(ribbon.Meets(Testing::BoxOf(*level))) << "floor " << director.Cnt;
        if (flow->Owner().ActiveInHierarchy()) {
            ++flowFrames;
            EXPECT_FALSE(Testing::BoxOf(*flow).Meets(Testing::BoxOf(*level))) << "floor " << director.Cnt;
        }
    }
    EXPECT_TRUE(CommonDate::IsWin);
    EXPECT_GT(ribbonFrames, 0);
    EXPECT_GT(flowFrames, 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TopBandClear,
                         ::testing::Values(LookCase{"en", 720, 1280}, LookCase{"en", 1080, 2340},
                                           LookCase{"en", 1536, 2048}),
                         [](const ::testing::TestParamInfo<LookCase>& shape) {
                             return std::to_string(shape.param.width) + "x" +
                                    std::to_string(shape.param.height);
                         });

INSTANTIATE_TEST_SUITE_P(Shapes, ScoreClearOfHer,
                         ::testing::Values(LookCase{"en", 720, 1280}, LookCase{"en", 1080, 2340},
                                           LookCase{"en", 1536, 2048}),
                         [](const ::testing::TestParamInfo<LookCase>& shape) {
                             return std::to_string(shape.param.width) + "x" +
                                    std::to_string(shape.param.height);
                         });

INSTANTIATE_TEST_SUITE_P(Screens, PlayResultLook, Testing::kPhoneLooks, Testing::LookName);

}  // namespace
}  // namespace Mirel
