// Screenshots of the shop, unlock and choose screens in each language and on a tall phone, for
// looking at; the run checks that each frame is saved and that nothing logs an error meanwhile.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/RenderSystem.h"
#include "game/screens/ScreenComponents.h"
#include "game/screens/UiChoosePanel.h"
#include "game/screens/UiShopPanel.h"
#include "game/screens/UiUnLockPanel.h"
#include "tests/game/screens/ScreensFixture.h"

namespace Mirel {
namespace {

struct LookCase {
    const char* tag;
    int width, height;
};

class SkinScreensLookTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(SkinScreensLookTest, ScreensRenderWithoutErrors) {
    const LookCase& c = GetParam();
    Stage::TestWorld::Options options;
    options.languageTag = c.tag;
    options.screenWidth = c.width;
    options.screenHeight = c.height;
    Testing::StartedGame game(options);
    RegisterScreenComponents();
    CommonDate::UserData.Coin = 1234;
    CommonDate::UserData.NnLockSkins = {0, 3, 7};
    CommonDate::UserData.CurSkinId = 3;
    std::filesystem::create_directories("screenshots");
    auto& render = game.World().GetEngine().Module<Stage::RenderSystem>();
    const std::string suffix =
        std::string(c.tag) + "_" + std::to_string(c.width) + "x" + std::to_string(c.height);
    auto shoot = [&](const std::string& name) {
        game.World().Step(3);
        std::string error;
        EXPECT_TRUE(render.SaveScreenshot("screenshots/" + name + "_" + suffix + ".png", error)) << error;
    };
    game.World().ClearLines();

    auto* shop = game.WinLayer().NewChildPanel<UiShopPanel>("UI/UIShop/UiShopPanel", {});
    ASSERT_NE(shop, nullptr);
    shop->Show();
    shoot("shop_skins");
    shop->AddCoinHandler(UiShopPanel::AdReward);
    game.World().StepSeconds(0.6);
    shoot("shop_coins");
    shop->SetTab(false);
    shoot("shop_tofu");
    shop->IsSkin = true;
    shop->SetTab(true);
    shop->Purchase();
    game.World().StepSeconds(0.5);
    shoot("unlock_skin");
    shop->GetChildPanel<UiUnLockPanel>()->CloseImmediate();
    shop->IsSkin = false;
    shop->SetTab(false);
    shop->Purchase();
    game.World().StepSeconds(0.5);
    shoot("unlock_tofu");
    shop->CloseImmediate();

    auto* choose = game.WinLayer().NewChildPanel<UiChoosePanel>("UI/UIMenu/UiChoosePanel", {});
    ASSERT_NE(choose, nullptr);
    choose->Show();
    shoot("choose_skin");
    choose->CloseImmediate();
    CommonDate::UserData.NnLockSkins.push_back(1);
    choose = game.WinLayer().NewChildPanel<UiChoosePanel>("UI/UIMenu/UiChoosePanel", {});
    ASSERT_NE(choose, nullptr);
    choose->Show();
    shoot("choose_tofu");

    for (const auto& line : game.World().Lines())
        EXPECT_EQ(line.text.find("[Error]"), std::string::npos) << line.text;
}

INSTANTIATE_TEST_SUITE_P(Languages, SkinScreensLookTest,
                         ::testing::Values(LookCase{"en", 720, 1280}, LookCase{"zh", 720, 1280},
                                           LookCase{"ja", 720, 1280}, LookCase{"en", 1080, 2340}),
                         [](const ::testing::TestParamInfo<LookCase>& p) {
                             return std::string(p.param.tag) + std::to_string(p.param.width);
                         });

}  // namespace
}  // namespace Mirel
