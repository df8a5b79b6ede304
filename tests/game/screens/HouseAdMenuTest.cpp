// The house ads in the whole game: the manager of the game scene fetches from a sample host (a
// local folder through file:// URLs), the video screen opens over the menu, and starting a game
// hides it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "bridges/TrellAdManager.h"
#include "bridges/UiVideoPanel.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "framework/resources/PromoSettings.h"
#include "framework/scene/StageExtend.h"
#include "game/SceneMgr.h"
#include "game/screens/UiMenuPanel.h"
#include "tests/fixtures/web/StepUntil.h"
#include "tests/game/screens/ElementChecks.h"
#include "tests/game/screens/ScreensFixture.h"

namespace Mirel {
namespace {

/// Points the house ads at the sample host in the source tree, before the game starts (the
/// setting belongs to the running engine, so it goes with the test's world).
void UseSampleHost(Stage::TestWorld&) {
    const auto folder = std::filesystem::path(LUMBRA_ASSET_DIR).parent_path() / "tools/promo-host";
    TrellEngine::PromoSettings::HostUrl = "file://" + folder.string() + "/";
}

TEST(HouseAdMenu, TheGameScenesManagerOpensTheVideoOverTheMenuAndAGameStartHidesIt) {
    Testing::StartedGame game({}, "", UseSampleHost);
    Stage::TestWorld& world = game.World();
    // The videos are written on a worker: frames until they are stored, in wall time.
    ASSERT_TRUE(TestWeb::StepUntil(world, [&] { return world.HasLine("视频下载结束..."); }));
    world.Step();

    auto* manager = TrellEngine::TrellAdManager::Live();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->AdSlots, (std::vector<std::string>{"1000001", "1000002"}));  // its own id left out
    auto* menu = game.WinLayer().GetChildPanel<UiMenuPanel>();
    ASSERT_NE(menu, nullptr);
    auto* video = dynamic_cast<TrellEngine::UiVideoPanel*>(menu->GetChildPanel("UiVideoPanel"));
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(video->Owner().ActiveInHierarchy());
    EXPECT_EQ(video->Player->Url(), (world.DataDir() / "1000001_video.mp4").string());
    EXPECT_TRUE(video->Player->IsPlaying());
    EXPECT_EQ(video->Lab_Name->GetText(), "Cloud Dash");

    ASSERT_TRUE(game.Tap("Btn_Guanka"));
    world.Step();
    EXPECT_FALSE(video->Owner().ActiveInHierarchy());
    EXPECT_FALSE(video->Player->IsPlaying());
}

// At every shape the house-ad card stands beside the girl, clear of the menu's tofu, of her and of
// the level pill.
TEST(HouseAdMenu, TheCardLeavesTheMenusTofuHerAndTheLevelPillClear) {
    for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1080, 2340}, std::pair{1536, 2048}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Stage::TestWorld::Options options;
        options.screenWidth = width;
        options.screenHeight = height;
        Testing::StartedGame game(options, "", UseSampleHost);
        Stage::TestWorld& world = game.World();
        ASSERT_TRUE(TestWeb::StepUntil(world, [&] { return world.HasLine("视频下载结束..."); }));
        world.Step();
        Stage::SceneObject* card = game.Find("Card");
        ASSERT_NE(card, nullptr);
        const Testing::ScreenBox cardBox = Testing::BoxOf(*TrellEngine::StageExtend::GetRectTransform(card));
        SceneMgr& director = *SceneMgr::Instance();
        EXPECT_FALSE(cardBox.Meets(Testing::SpritesBox(director.TrProps->Owner())));
        EXPECT_FALSE(cardBox.Meets(Testing::SpritesBox(*director.GirlObj)));
        EXPECT_FALSE(cardBox.Meets(
            Testing::BoxOf(*TrellEngine::StageExtend::GetRectTransform(game.Find("LevelBar")))));
        EXPECT_LE(cardBox.right, static_cast<float>(width));
    }
}

TEST(HouseAdMenu, WithoutAHostTheGameStartsAsBefore) {
    Testing::StartedGame game;
    game.World().Step(5);
    ASSERT_NE(TrellEngine::TrellAdManager::Live(), nullptr);
    EXPECT_TRUE(game.World().HasLine("house ads are off"));
    EXPECT_FALSE(game.World().HasLine("SDownLoadHelper Awake"));
}

}  // namespace
}  // namespace Mirel
