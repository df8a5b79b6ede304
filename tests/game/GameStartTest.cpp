// Start-up: from the start scene to the game scene, with the profile in place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "bridges/GameAnalytics.h"
#include "bridges/SDKManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/testing/TestWorld.h"
#include "framework/log/Log.h"
#include "framework/resources/SResources.h"
#include "framework/sound/SSoundManager.h"
#include "framework/storage/LocalDataMgr.h"
#include "game/ClipsManager.h"
#include "game/CommonDate.h"
#include "game/GameComponents.h"
#include "game/GameStart.h"
#include "game/screens/UiMenuPanel.h"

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

// Each start-up step in its place: the device and ad bridges wake first, then analytics and the
// clips are set up, then the profile store reads the profile, the sound switches follow it, the
// UI adapts, the menu shows, and only then does "game" replace the start scene.
TEST(GameStart, EveryStartUpStepComesInItsPlace) {
    struct Snapshot {
        std::string line;
        bool analytics, clips, profile, menu;
        std::string scene;
    };
    TrellEngine::LocalDataMgr::JsonData.clear();
    ClipsManager::BtnClip = nullptr;
    Stage::TestWorld world;
    UserData stored;
    stored.Coin = 77;
    std::ofstream(world.DataDir() / "LocalDataMgr.json") << stored.ToJson();
    RegisterGameComponents();
    Stage::Engine& engine = world.GetEngine();
    const auto look = [&engine](const std::string& line) {
        const auto* menu = engine.FindFirst<UiMenuPanel>();
        return Snapshot{line,
                        TrellEngine::GameAnalytics::Current().IsInitialized(),
                        ClipsManager::BtnClip != nullptr,
                        CommonDate::UserData.Coin == 77,
                        menu && menu->Owner().ActiveInHierarchy(),
                        engine.ActiveScene().Name()};
    };
    std::vector<Snapshot> seen;
    const std::uint64_t sink = TrellEngine::Log::AddLineSink(
        [&](TrellEngine::Log::LEVEL, const std::string& line) { seen.push_back(look(line)); });
    std::optional<Snapshot> beforeLoad;  // late in the last frame of the start scene
    engine.AddSystem(Stage::FramePhase::Render, [&] {
        if (engine.ActiveScene().Name() == "start") beforeLoad = look("the start scene's last frame");
    });
    ASSERT_TRUE(engine.LoadScene("start"));
    world.Step(3);
    TrellEngine::Log::RemoveLineSink(sink);

    const auto at = [&seen](const std::string& part) -> Snapshot {
        for (const Snapshot& s : seen)
            if (s.line.find(part) != std::string::npos) return s;
        ADD_FAILURE() << "no line with " << part;
        return {};
    };
    struct Expected {
        const char* line;
        bool analytics, clips, profile, menu;
    };
    const Expected steps[] = {
        {"SDKManager Awake", false, false, false, false}, {"AdManager Awake", false, false, false, false},
        {"LocalDataMgr Awake", true, true, false, false}, {"SSoundManager Awake", true, true, true, false},
        {"UiManager Awake", true, true, true, false},     {"Portrait adaptive", true, true, true, false},
    };
    for (const Expected& e : steps) {
        SCOPED_TRACE(e.line);
        const Snapshot s = at(e.line);
        EXPECT_EQ(s.analytics, e.analytics);
        EXPECT_EQ(s.clips, e.clips);
        EXPECT_EQ(s.profile, e.profile);
        EXPECT_EQ(s.menu, e.menu);
        EXPECT_EQ(s.scene, "start");
    }
    ASSERT_TRUE(beforeLoad);
    EXPECT_TRUE(beforeLoad->menu);
    EXPECT_EQ(beforeLoad->scene, "start");
    EXPECT_EQ(engine.ActiveScene().Name(), "game");
    CommonDate::UserData = UserData{};
}

// A profile whose reading changes a stored value (a mistyped field, an id out of range) is kept
// aside first, as it was, with a warning naming each field.
TEST(GameStart, AProfileThatReadingChangesIsKeptAsideWithAWarningPerField) {
    namespace fs = std::filesystem;
    Stage::TestWorld world;
    const std::string original = R"({"Coin":500.0,"Record":12,"CurSkinId":99})";
    std::ofstream(world.DataDir() / "LocalDataMgr.json") << original;
    RegisterGameComponents();
    ASSERT_TRUE(world.GetEngine().LoadScene("start"));
    world.Step();
    EXPECT_EQ(CommonDate::UserData.Coin, 0);
    EXPECT_EQ(CommonDate::UserData.Record, 12);
    EXPECT_TRUE(world.HasLine("[Warning] profile: Coin holds 500.0"));
    EXPECT_TRUE(world.HasLine("[Warning] profile: CurSkinId 99 is out of range"));
    std::vector<fs::path> aside;
    for (const auto& e : fs::directory_iterator(world.DataDir()))
        if (e.path().filename().string().starts_with("LocalDataMgr.before-reading-"))
            aside.push_back(e.path());
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream in(aside[0]);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), original);
}

TEST(GameStart, AProfileReadAsItIsStaysInPlace) {
    namespace fs = std::filesystem;
    Stage::TestWorld world;
    UserData stored;
    stored.Coin = 30;
    std::ofstream(world.DataDir() / "LocalDataMgr.json") << stored.ToJson();
    RegisterGameComponents();
    ASSERT_TRUE(world.GetEngine().LoadScene("start"));
    world.Step();
    EXPECT_EQ(CommonDate::UserData.Coin, 30);
    for (const auto& e : fs::directory_iterator(world.DataDir()))
        EXPECT_FALSE(e.path().filename().string().starts_with("LocalDataMgr.before-reading-")) << e.path();
}

}  // namespace
}  // namespace Mirel
