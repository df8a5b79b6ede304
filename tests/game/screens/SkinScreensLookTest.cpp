// Screenshots of the shop, unlock and choose screens in each language and on a tall phone, for
// looking at; the run checks that each frame is saved and that nothing logs an error meanwhile.

#include <gtest/gtest.h>

#include <string>

#include "game/screens/ScreenComponents.h"
#include "game/screens/UiChoosePanel.h"
#include "game/screens/UiShopPanel.h"
#include "game/screens/UiUnLockPanel.h"
#include "tests/game/screens/LookCase.h"
#include "tests/game/screens/ScreensFixture.h"

namespace Mirel {
namespace {

// Walks the shop, unlock and choose screens through their main states and saves a picture of each,
// once per language and screen size. The steps build on one another: coins, owned skins and the
// open tab carry over from one picture to the next, so their order matters. Log lines are cleared
// at the start and checked for errors at the end.
class SkinScreensLookTest : public ::testing::TestWithParam<Testing::LookCase> {};

TEST_P(SkinScreensLookTest, ScreensRenderWithoutErrors) {
    const Testing::LookCase& look = GetParam();
    UserData profile;
    profile.Coin = 1234;
    // Three owned skins make the next one cost 550, which 1234 coins cover. The purchase has to
    // succeed, because the unlock panel is used below without a null check.
    profile.NnLockSkins = {0, 3, 7};
    profile.CurSkinId = 3;
    Testing::StartedGame game(look.Options(), profile);
    RegisterScreenComponents();
    auto shoot = [&](const std::string& name) {
        game.World().Step(3);
        look.Save(game.World(), name);
    };
    game.World().ClearLines();

    auto* shop = game.WinLayer().NewChildPanel<UiShopPanel>("UI/UIShop/UiShopPanel", {});
    ASSERT_NE(shop, nullptr);
    shop->Show();
    shoot("shop_skins");
    shop->AddCoinHandler(UiShopPanel::AdReward);
    // Stops while the coins are still in flight.
    game.World().StepSeconds(0.6);
    shoot("shop_coins");
    shop->SetTab(false);
    shoot("shop_tofu");
    // The flag and the tab are set together before buying, so that the purchase is a skin; the
    // tofu purchase below does the same.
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
    // With skin 1 owned, the choose panel turns to the tofu gift. The panel is closed and made
    // anew so that it starts from the changed profile.
    CommonDate::UserData.NnLockSkins.push_back(1);
    choose = game.WinLayer().NewChildPanel<UiChoosePanel>("UI/UIMenu/UiChoosePanel", {});
    ASSERT_NE(choose, nullptr);
    choose->Show();
    shoot("choose_tofu");

    Testing::ExpectNoErrorLines(game.World());
}

INSTANTIATE_TEST_SUITE_P(Languages, SkinScreensLookTest, Testing::kPhoneLooks, Testing::LookName);

}  // namespace
}  // namespace Mirel
