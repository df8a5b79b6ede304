// Screens' templates and the pictures they name load in idle frames before the screens open, and
// stay loaded: the panel made later is made from what was warmed.
#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/render/Picture.h"
#include "framework/resources/SResources.h"
#include "framework/ui/PanelWarmer.h"
#include "framework/ui/UiPanel.h"
#include "tests/framework/ui/UiTestSupport.h"

namespace {

using TrellEngine::UI::PanelWarmer;

TEST(PanelWarmer, IdleFramesLoadEachTemplateAndItsPicturesOnceAndKeepThem) {
    UiTesting::UiWorld ui;
    Stage::Engine& engine = ui.world.GetEngine();
    auto& warmer = engine.Module<PanelWarmer>();
    warmer.Warm({"UI/Test/TestPanel", "UI/Nowhere/Missing", "UI/Test/TestPanel"});
    for (int frame = 0; frame < 10 && !warmer.Done(); ++frame) ui.world.Step();
    ASSERT_TRUE(warmer.Done());
    EXPECT_EQ(warmer.Loaded(), 2u);  // the template and its one picture; texts name no picture

    const auto star = engine.Resources().Load<Stage::Picture>("UI/Test/star");
    const auto panelTemplate = engine.Resources().Load<Stage::Template>("UI/Test/TestPanel");
    engine.Resources().UnloadUnused();
    EXPECT_EQ(engine.Resources().Load<Stage::Picture>("UI/Test/star"), star);
    TrellEngine::UI::UiPanel* panel =
        TrellEngine::UI::PanelRoot::WinPanel->NewChildPanel("UI/Test/TestPanel", {});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->PanelPrefab, panelTemplate);

    warmer.Warm({"UI/Test/TestPanel"});  // already warmed: nothing more
    EXPECT_TRUE(warmer.Done());
}

TEST(PanelWarmer, BundledAssetsAreLeftToTheirBundles) {
    UiTesting::UiWorld ui;
    TrellEngine::SResources::Mode = TrellEngine::LoadMode::Assetbundle;
    auto& warmer = ui.world.GetEngine().Module<PanelWarmer>();
    warmer.Warm({"UI/Test/TestPanel"});
    ui.world.Step(3);
    EXPECT_TRUE(warmer.Done());
    EXPECT_EQ(warmer.Loaded(), 0u);
}

}  // namespace
