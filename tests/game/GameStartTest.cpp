// Start-up: from the start scene to the game scene, with the profile in place.
#include <gtest/gtest.h>

#include <fstream>

#include "bridges/SDKManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/testing/TestWorld.h"
#include "framework/resources/SResources.h"
#include "framework/sound/SSoundManager.h"
#include "framework/storage/LocalDataMgr.h"
#include "game/CommonDate.h"
#include "game/GameComponents.h"
#include "game/GameStart.h"

namespace Mirel {
namespace {

TEST(GameStart, ConfiguresTheRunLoadsTheProfileAndReplacesTheStartScene) {
    Stage::TestWorld world;
    RegisterGameComponents();
    TrellEngine::SResources::Mode = static_cast<TrellEngine::LoadMode>(7);
    ASSERT_TRUE(world.GetEngine().LoadScene("start"));
    world.Step();  // the start scene is in place at the end of the first frame; GameStart sets up
    EXPECT_EQ(TrellEngine::SResources::Mode, TrellEngine::LoadMode::Resources);
    EXPECT_EQ(world.GetEngine().TargetFrameRate(), 60);
    EXPECT_TRUE(world.GetEngine().RunInBackground());
    EXPECT_EQ(CommonDate::UserData, UserData{});
    ASSERT_TRUE(TrellEngine::LocalDataMgr::UpdateAction);
    CommonDate::UserData.Coin = 77;
    TrellEngine::LocalDataMgr::UpdateAction();
    EXPECT_NE(TrellEngine::LocalDataMgr::JsonData.find(R"("Coin":77)"), std::string::npos);

    world.Step();  // then "game" replaces it; the managers stay
    EXPECT_EQ(world.GetEngine().ActiveScene().Name(), "game");
    EXPECT_EQ(world.GetEngine().FindFirst<GameStart>(true), nullptr);
    EXPECT_NE(world.GetEngine().FindFirst<TrellEngine::LocalDataMgr>(), nullptr);
}

// The stored switches apply before the first frame is drawn: sound by the three volumes, vibration
// by the device bridge's switch.
TEST(GameStart, AppliesTheStoredSoundAndVibrationSwitches) {
    struct Case {
        bool isSound, isShake;
    };
    for (const Case c : {Case{false, false}, Case{true, true}, Case{false, true}}) {
        SCOPED_TRACE(testing::Message() << "IsSound " << c.isSound << ", IsShake " << c.isShake);
        Stage::TestWorld world;
        UserData stored;
        stored.IsSound = c.isSound;
        stored.IsShake = c.isShake;
        std::ofstream(world.DataDir() / "LocalDataMgr.json") << stored.ToJson();
        RegisterGameComponents();
        ASSERT_TRUE(world.GetEngine().LoadScene("start"));
        world.Step();

        EXPECT_EQ(TrellEngine::SDKManager::IsVibrate, c.isShake);
        auto* sound = world.GetEngine().FindFirst<TrellEngine::SSoundManager>();
        ASSERT_NE(sound, nullptr);
        const float volume = c.isSound ? 1.0f : 0.0f;
        EXPECT_EQ(sound->BgAudioSource()->Volume(), volume);
        EXPECT_EQ(sound->LoopAudioSourc()->Volume(), volume);
        EXPECT_EQ(sound->OnceAudioSource()->Volume(), volume);
    }
}

// The managers wake in the start-up order, and the screens are adapted to the design size.
TEST(GameStart, WakesTheManagersInOrderAndAdaptsTheScreens) {
    Stage::TestWorld::Options options;
    options.screenWidth = 1080;
    options.screenHeight = 2340;
    Stage::TestWorld world(options);
    RegisterGameComponents();
    ASSERT_TRUE(world.GetEngine().LoadScene("start"));
    world.Step();
    std::vector<std::string> awake;
    for (const Stage::LogLine& line : world.Lines())
        if (line.text.find("Awake...") != std::string::npos ||
            line.text.find("adaptive") != std::string::npos)
            awake.push_back(line.text);
    const std::vector<std::string> expected = {
        "<color=#878787>[Critical] SDKManager Awake...</color>",
        "<color=#878787>[Critical] AdManager Awake...</color>",
        "<color=#878787>[Critical] LocalDataMgr Awake...</color>",
        "<color=#878787>[Critical] SSoundManager Awake...</color>",
        "<color=#878787>[Critical] UiManager Awake...</color>",
        "<color=#878787>[Critical] Portrait adaptive...:(720.0, 1560.0)</color>",
    };
    EXPECT_EQ(awake, expected);
}

}  // namespace
}  // namespace Mirel
