// The game's menu, shop and a played game with every screen, template, picture and clip taken
// from the bundles the build made, against the same steps in resource mode: the same object
// trees, the same profile, the same pictures and, apart from the bundle layer's own lines, the
// same log. Start-up keeps the resource mode; each run then switches to its mode and opens the
// menu and the game scene anew.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/RenderSystem.h"
#include "framework/resources/SAssetBundleManager.h"
#include "framework/resources/SPathTools.h"
#include "framework/resources/SResources.h"
#include "framework/ui/PanelRoot.h"
#include "game/AutoPlayer.h"
#include "game/CommonDate.h"
#include "game/SceneMgr.h"
#include "game/screens/UiMenuPanel.h"
#include "tests/game/screens/ScreensFixture.h"

namespace Mirel {
namespace {

using TrellEngine::LoadMode;
using TrellEngine::SAssetBundleManager;
using TrellEngine::SResources;

struct Record {
    std::vector<std::string> trees;  // one dump per step
    std::vector<std::vector<std::uint8_t>> pictures;
    std::string profile;
    std::vector<std::string> log;
};

void Dump(const Stage::Transform& t, int depth, std::string& out) {
    if (t.Owner().Name() == "[SAssetBundleManager]") return;  // the bundle layer's own object
    out += std::string(static_cast<std::size_t>(depth), ' ') + t.Owner().Name() +
           (t.Owner().ActiveSelf() ? "" : " (off)") + ":";
    for (const auto& c : t.Owner().Components()) out += " " + c->KindName();
    out += "\n";
    for (std::size_t i = 0; i < t.ChildCount(); ++i) Dump(*t.Child(i), depth + 1, out);
}

std::string Tree(Stage::Engine& engine) {
    std::string out;
    for (Stage::Scene* scene : engine.Scenes())
        for (Stage::SceneObject* root : scene->Roots()) Dump(root->GetTransform(), 0, out);
    return out;
}

// What only the bundle layer says; the rest of the log must not depend on the mode.
bool BundleLine(const std::string& line) {
    for (const char* mark : {"AassetBundle File Load", "SAssetBundleManifestLoader", "AssetBundle UnLoad",
                             "SAssetBundleManager Awake", "UnLoadAsset:", "AssetBundle Path"})
        if (line.find(mark) != std::string::npos) return true;
    return false;
}

void Snap(Testing::StartedGame& game, Record& record) {
    game.World().Step();
    record.trees.push_back(Tree(game.World().GetEngine()));
    record.pictures.push_back(game.World().GetEngine().Module<Stage::RenderSystem>().ReadPixels());
}

Record PlayIn(LoadMode mode) {
    Testing::StartedGame game({}, std::string(), [](Stage::TestWorld&) { Stage::Random::Seed(20261225); });
    Record record;
    SResources::Mode = mode;
    if (mode == LoadMode::Assetbundle) {
        // The desktop has no platform folder of its own: name the one the bundles were built for.
        TrellEngine::SPathTools::PlatformFolderName = "Linux";
        SAssetBundleManager::AssetBundlePath = LUMBRA_BUNDLE_DIR;
    }
    // The menu made at start-up goes; a new one comes from the current mode, as does the game scene.
    TrellEngine::UI::PanelRoot::WinPanel->GetChildPanel("UiMenuPanel")->CloseImmediate();
    game.World().Step();
    TrellEngine::UI::PanelRoot::WinPanel->NewChildPanel<UiMenuPanel>("UI/UIMenu/UiMenuPanel", {})->Show();
    EXPECT_TRUE(SResources::LoadScene("Scenes/game"));
    game.World().Step(30);
    Snap(game, record);

    EXPECT_TRUE(game.Tap("Btn_Skin"));
    game.World().Step(30);
    Snap(game, record);
    EXPECT_TRUE(game.Tap("Btn_Close"));
    game.World().Step(30);

    EXPECT_TRUE(game.Tap("Btn_Guanka"));
    AutoPlayer bot;
    SceneMgr& director = *SceneMgr::Instance();
    // Until the result shows (a revive offer is declined), then back to the menu.
    for (int frame = 0; frame < 60 * 90 && CommonDate::UserData.PlayCount == 0; ++frame) {
        if (auto reading = AutoPlayer::Read(director))
            if (!CommonDate::GameOver && bot.Decide(*reading, 1.0f / 60)) game.Tap("Obj_Operate");
        if (CommonDate::GameOver && game.Find("Btn_Close")) game.Tap("Btn_Close");
        game.World().Step();
    }
    EXPECT_EQ(CommonDate::UserData.PlayCount, 1);
    game.World().Step(60);
    Snap(game, record);
    EXPECT_TRUE(game.Tap("Btn_Menu"));
    game.World().Step(240);
    Snap(game, record);
    record.profile = CommonDate::UserData.ToJson();
    for (const auto& line : game.World().Lines())
        if (!BundleLine(line.text)) record.log.push_back(line.text);
    if (mode == LoadMode::Assetbundle) {
        // Really from bundles: the screens' bundles hold them, their pictures came as dependencies.
        EXPECT_NE(SAssetBundleManager::CachedObjects("ui.uimenu.ld"), nullptr);
        EXPECT_NE(SAssetBundleManager::CachedObjects("ui.uishop.ld"), nullptr);
        EXPECT_TRUE(SAssetBundleManager::IsLoadAssetBundle("sprites.ui.ld"));
        EXPECT_TRUE(SAssetBundleManager::IsLoadAssetBundle("scenes.u3d"));
        EXPECT_TRUE(SAssetBundleManager::IsLoadAssetBundle("role.ld"));
    }
    SResources::Mode = LoadMode::Resources;
    return record;
}

TEST(BundleModeGame, PlaysTheSameFromBundlesAsFromTheStore) {
    const Record store = PlayIn(LoadMode::Resources);
    const Record bundles = PlayIn(LoadMode::Assetbundle);

    ASSERT_EQ(store.trees.size(), bundles.trees.size());
    for (std::size_t i = 0; i < store.trees.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        EXPECT_EQ(store.trees[i], bundles.trees[i]);
        EXPECT_TRUE(store.pictures[i] == bundles.pictures[i]);
    }
    EXPECT_NE(store.profile, UserData{}.ToJson());  // a game was played
    const auto& menu = store.pictures[0];
    EXPECT_GT(std::set<std::uint32_t>(reinterpret_cast<const std::uint32_t*>(menu.data()),
                                      reinterpret_cast<const std::uint32_t*>(menu.data() + menu.size()))
                  .size(),
              50u);  // a real picture, not a blank
    EXPECT_EQ(store.profile, bundles.profile);
    EXPECT_EQ(store.log, bundles.log);
    for (const std::string& line : bundles.log) {
        EXPECT_EQ(line.find("ManifestAsset Is Not Load"), std::string::npos) << line;
        EXPECT_EQ(line.find("bundle file is not exist"), std::string::npos) << line;
        EXPECT_EQ(line.find("res not contain"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace Mirel
