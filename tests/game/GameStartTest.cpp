// Start-up: from the start scene to the game scene, with the profile in place.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/testing/TestWorld.h"
#include "framework/resources/SResources.h"
#include "framework/storage/LocalDataMgr.h"
#include "game/CommonDate.h"
#include "game/GameComponents.h"
#include "game/GameStart.h"

namespace Mirel {
namespace {

TEST(GameStart, ConfiguresTheRunLoadsTheProfileAndReplacesTheStartScene) {
    TrellEngine::LocalDataMgr::JsonData.clear();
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
    CommonDate::UserData = UserData{};
}

}  // namespace
}  // namespace Mirel
