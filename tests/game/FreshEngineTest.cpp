// What one engine leaves in the process-wide names is gone when the next one starts: the shared
// flags, the panel layers and sizes, the event bus, the resource mode, the clips, the kinds.
#include <gtest/gtest.h>

#include "bridges/SDKManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/testing/TestWorld.h"
#include "framework/events/EventControl.h"
#include "framework/resources/SResources.h"
#include "framework/storage/LocalDataMgr.h"
#include "framework/ui/PanelRoot.h"
#include "framework/ui/UiManager.h"
#include "framework/ui/UiPanel.h"
#include "game/ClipsManager.h"
#include "game/CommonDate.h"
#include "game/GameComponents.h"
#include "game/SceneMgr.h"

namespace Mirel {
namespace {

// An empty component whose only use is its registration: the test adds it to the global registry
// under a name no engine registers itself, so finding that name later means the registry was
// carried over.
class LeftBehind : public Stage::Component {};

// Two worlds run one after the other in the same process. The first is dirtied and destroyed at
// the end of its block, then the second is built and inspected.
TEST(FreshEngine, StartsWithNothingAnEarlierEngineLeft) {
    // Declared outside the first world's block so that the address used as listener key outlives
    // that engine.
    int owner = 0;
    {
        Stage::TestWorld first;
        RegisterGameComponents();
        ASSERT_TRUE(first.GetEngine().LoadScene("start"));
        // The start scene is set up in the first frame and gives way to "game" in the next, so
        // three steps cover both.
        first.Step(3);
        // These two asserts prove that start-up really filled the statics; without them the
        // matching "is empty" checks below could pass on values that were never set.
        ASSERT_TRUE(TrellEngine::UI::PanelRoot::WinPanel);
        ASSERT_TRUE(ClipsManager::BtnClip);
        // From here on each static gets a value other than the one expected of a fresh engine, so
        // an omitted reset shows up as a failure.
        CommonDate::UserData.Coin = 50;
        CommonDate::GameOver = CommonDate::IsWin = CommonDate::IsWujin = CommonDate::IsDropTrigger = true;
        SceneMgr::CurProgress = 0.5f;
        TrellEngine::SDKManager::IsVibrate = false;
        TrellEngine::SResources::Mode = TrellEngine::LoadMode::Assetbundle;
        TrellEngine::UI::UiPanel::GArgs = {1};
        // The listener is deliberately not removed, so the event tables can be empty below only if
        // the change of engine clears them.
        TrellEngine::EventControl::AddListener(&owner, "Fresh.Key", Stage::Delegate<>([] {}));
        Stage::ComponentRegistry::Global().Register<LeftBehind>("LeftBehind");
    }
    // No game components are registered and no scene is loaded here, so the checks see the bare
    // state of a new engine.
    Stage::TestWorld second;
    EXPECT_EQ(CommonDate::UserData, UserData{});
    EXPECT_FALSE(CommonDate::GameOver || CommonDate::IsWin || CommonDate::IsWujin ||
                 CommonDate::IsDropTrigger);
    EXPECT_EQ(SceneMgr::CurProgress, 0.0f);
    EXPECT_TRUE(TrellEngine::SDKManager::IsVibrate);
    EXPECT_EQ(TrellEngine::SResources::Mode, TrellEngine::LoadMode::Resources);
    EXPECT_TRUE(TrellEngine::UI::UiPanel::GArgs.empty());
    EXPECT_FALSE(TrellEngine::UI::PanelRoot::WinPanel);
    EXPECT_FALSE(TrellEngine::UI::UiManager::PanelRoot);
    EXPECT_EQ(TrellEngine::UI::UiManager::FixedSize, (Stage::Vec2{0, 0}));
    EXPECT_TRUE(TrellEngine::LocalDataMgr::JsonData.empty());
    EXPECT_FALSE(TrellEngine::LocalDataMgr::UpdateAction);
    EXPECT_FALSE(ClipsManager::BtnClip);
    EXPECT_TRUE(TrellEngine::EventControl::Instance().EventBuffer().empty());
    EXPECT_TRUE(TrellEngine::EventControl::EventInfoDict().empty());
    // Checked together with the next line: the added kind must go while the built-in ones remain,
    // so merely emptying the registry would not pass.
    EXPECT_FALSE(Stage::ComponentRegistry::Global().Has("LeftBehind"));
    EXPECT_TRUE(Stage::ComponentRegistry::Global().Has("Camera"));  // the engine's own kinds
}

}  // namespace
}  // namespace Mirel
