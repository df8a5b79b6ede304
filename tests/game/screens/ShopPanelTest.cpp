// The skin shop and its unlock screen, driven by taps on their elements.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/scene/StageExtend.h"
#include "game/SceneMgr.h"
#include "game/screens/ScreenComponents.h"
#include "game/screens/UiMenuPanel.h"
#include "game/screens/UiShopPanel.h"
#include "game/screens/UiUnLockPanel.h"
#include "tests/game/screens/ElementChecks.h"
#include "tests/game/screens/ScreensFixture.h"

namespace Mirel {
namespace {

using Testing::StartedGame;
using TrellEngine::StageExtend;

// Each test gets its own started world. `data` aliases the global profile, so a test writes the
// balance and the owned ids straight into it and then shows the shop, which fills its labels and
// marks from them.
class ShopPanelTest : public ::testing::Test {
protected:
    // Also reopens a closed shop: closing only hides the panel, so a pointer from an earlier call
    // stays valid and refers to the shop that shows again.
    UiShopPanel* OpenShop() {
        RegisterScreenComponents();
        auto* shop = game.WinLayer().NewChildPanel<UiShopPanel>("UI/UIShop/UiShopPanel", {});
        EXPECT_NE(shop, nullptr);
        shop->Show();
        game.World().Step(2);
        return shop;
    }
    /// Taps the centre of `name` below `root` (the menu has elements of the same names).
    void TapIn(Stage::SceneObject& root, const std::string& name) {
        // A failed ASSERT returns from this helper only, not from the calling test, and the tap is
        // then left out.
        Stage::SceneObject* target = StageExtend::GetChildByName(&root, name);
        ASSERT_TRUE(target->ActiveInHierarchy()) << name;
        game.World().Click(Stage::ElementProbe::CentreOnScreen(*StageExtend::GetRectTransform(target)));
        game.World().Step(2);
    }
    // Both lists name their items by id, so the search starts at the chosen list. Searched from
    // the shop's root, "7" could match the item of the other list.
    void TapItem(UiShopPanel& shop, bool skin, int id) {
        Stage::Transform* list = skin ? shop.TrSkinItems.Get() : shop.TrToufuItems.Get();
        TapIn(list->Owner(), std::to_string(id));
    }
    // Takes the child index as the id, which the first test checks against the item names.
    // ActiveSelf reads the mark itself, whether or not the list's tab is showing.
    static bool Marked(Stage::Transform* list, int id) {
        return StageExtend::GetChildByName(&list->Child(id)->Owner(), "ChooseImg")->ActiveSelf();
    }
    // An owned item has a pure white icon and a locked one is tinted. Alpha is not compared.
    static bool IconWhite(Stage::Transform* list, int id) {
        const Stage::Color c = StageExtend::GetImageByName(list->Child(id), "IconImg")->GetColor();
        return c.r == 1 && c.g == 1 && c.b == 1;
    }
    // Null while no unlock screen is up, which the tests use to tell a refused purchase or a
    // closed screen.
    UiUnLockPanel* Unlock(UiShopPanel& shop) { return shop.GetChildPanel<UiUnLockPanel>(); }

    // Started without a stored profile, so the tests can count on only id 0 being owned and worn
    // until they write something else.
    StartedGame game;
    UserData& data = CommonDate::UserData;
};

TEST_F(ShopPanelTest, OpensOnSkinsWithPricesListsAndCoins) {
    data.Coin = 321;
    data.NnLockSkins = {0, 3, 1};
    data.CurSkinId = 3;
    data.NnLockToufus = {0};
    UiShopPanel* shop = OpenShop();

    EXPECT_TRUE(shop->IsSkin);
    // The price depends on how many items of the current tab are owned: 250 with one, and 150 more
    // for each further one. Three skins give 250 + 2 * 150 = 550; the single tofu below gives 250.
    EXPECT_EQ(shop->Cost, 550);
    EXPECT_EQ(shop->CostLab->GetText(), "550");
    EXPECT_EQ(shop->CoinLab->GetText(), "321");
    EXPECT_TRUE(shop->TrSkinItems->Owner().ActiveSelf());
    EXPECT_FALSE(shop->TrToufuItems->Owner().ActiveSelf());
    for (int id = 0; id < CommonDate::SkinMax; ++id) {
        EXPECT_EQ(shop->TrSkinItems->Child(id)->Owner().Name(), std::to_string(id));
        EXPECT_EQ(Marked(shop->TrSkinItems.Get(), id), id == 3) << id;
        EXPECT_EQ(IconWhite(shop->TrSkinItems.Get(), id), id == 0 || id == 1 || id == 3) << id;
    }

    TapIn(shop->Owner(), "Btn_Toufu");
    EXPECT_FALSE(shop->IsSkin);
    EXPECT_EQ(shop->Cost, 250);
    EXPECT_EQ(shop->CostLab->GetText(), "250");
    EXPECT_TRUE(StageExtend::GetChildByName(shop->ToufuBtn.Get(), "ChooseImg")->ActiveSelf());
    EXPECT_FALSE(StageExtend::GetChildByName(shop->SkinBtn.Get(), "ChooseImg")->ActiveSelf());
    EXPECT_TRUE(shop->TrToufuItems->Owner().ActiveSelf());
    EXPECT_TRUE(game.World().HasLine("[Debug] Btn_Toufu"));

    // Closed on the tofu tab, it opens again on skins.
    TapIn(shop->Owner(), "Btn_Close");
    EXPECT_FALSE(shop->Owner().ActiveSelf());
    // The closed shop must still be found on the window layer, as the next opening shows this same
    // panel again.
    EXPECT_EQ(game.WinLayer().GetChildPanel<UiShopPanel>(), shop);
    OpenShop();
    EXPECT_TRUE(shop->IsSkin);
    EXPECT_EQ(shop->Cost, 550);
    EXPECT_TRUE(shop->TrSkinItems->Owner().ActiveSelf());
}

// The balance stands a little apart from its coin and stays on one line up to seven digits; the
// price too.
TEST_F(ShopPanelTest, TheBalanceAndPriceKeepClearOfTheirCoinsOnOneLine) {
    UiShopPanel* shop = OpenShop();
    const auto rect = [&](const char* name) {
        return StageExtend::GetRectTransform(StageExtend::GetChildByName(&shop->Owner(), name));
    };
    for (int coins : {0, 1234, 1234567}) {
        SCOPED_TRACE(coins);
        data.Coin = coins;
        // The balance label is written on showing, so a changed coin count needs another Show
        // before the label is measured.
        shop->Show();
        game.World().Step();
        EXPECT_FALSE(shop->CoinLab->Wrap());
        // Without wrapping, a text wider than its label would run out of it, so the preferred
        // width has to fit the label's own width.
        EXPECT_LE(shop->CoinLab->PreferredWidth(), rect("Lab_Coin")->SizeDelta().x);
        EXPECT_GE(Testing::BoxOf(*rect("Lab_Coin")).left - Testing::BoxOf(*rect("CoinIcon")).right, 8.0f);
    }
    EXPECT_FALSE(shop->CostLab->Wrap());
    EXPECT_GE(Testing::BoxOf(*rect("Lab_Cost")).left - Testing::BoxOf(*rect("CostCoin")).right, 8.0f);
}

// Selection writes the profile at once, while the girl and the tofu in the scene change only when
// the shop closes.
TEST_F(ShopPanelTest, TappingItemsSelectsOnlyOwnedOnesAndTheSceneFollowsOnClose) {
    data.NnLockSkins = {0, 5};
    data.NnLockToufus = {0, 7};
    UiShopPanel* shop = OpenShop();

    TapItem(*shop, true, 4);  // not owned
    EXPECT_EQ(data.CurSkinId, 0);
    EXPECT_TRUE(Marked(shop->TrSkinItems.Get(), 0));
    TapItem(*shop, true, 5);
    EXPECT_EQ(data.CurSkinId, 5);
    EXPECT_TRUE(Marked(shop->TrSkinItems.Get(), 5));
    EXPECT_FALSE(Marked(shop->TrSkinItems.Get(), 0));

    TapIn(shop->Owner(), "Btn_Toufu");
    TapItem(*shop, false, 7);
    EXPECT_EQ(data.CurToufuId, 7);
    EXPECT_TRUE(Marked(shop->TrToufuItems.Get(), 7));

    // The scene keeps the old girl until the shop closes.
    Stage::SceneObject* oldGirl = SceneMgr::Instance()->GirlObj.Get();
    EXPECT_EQ(oldGirl->Name(), "role_0");
    TapIn(shop->Owner(), "Btn_Close");
    // The girl is read from the scene manager again, because closing puts another one in place and
    // `oldGirl` may no longer be alive.
    EXPECT_EQ(SceneMgr::Instance()->GirlObj->Name(), "role_5");
    Stage::Transform* props = SceneMgr::Instance()->TrProps.Get();
    ASSERT_GT(props->ChildCount(), 0u);
    // The newly chosen tofu is expected as the last child, behind whatever else the props node
    // holds.
    EXPECT_EQ(props->Child(props->ChildCount() - 1)->Owner().Name(), "doufu_7");
}

TEST_F(ShopPanelTest, FirstSkinPurchaseChargesUnlocksAndShowsTheModel) {
    // 300 coins pay the first price of 250 and leave 50. With two skins owned the next price is
    // 400.
    data.Coin = 300;
    UiShopPanel* shop = OpenShop();
    TapIn(shop->Owner(), "Btn_Choose");

    EXPECT_EQ(data.Coin, 50);
    EXPECT_EQ(shop->CoinLab->GetText(), "50");
    ASSERT_EQ(data.NnLockSkins.size(), 2u);
    // The draw is random, so the test reads the new id from the end of the owned list and checks
    // its range. Skin 1 is not owned here either, yet the shop must not hand it out: its pool is 2
    // to 10.
    const int won = data.NnLockSkins[1];
    EXPECT_GE(won, 2);
    EXPECT_LE(won, 10);
    EXPECT_EQ(data.CurSkinId, won);
    EXPECT_EQ(shop->Cost, 400);
    EXPECT_EQ(shop->CostLab->GetText(), "400");
    EXPECT_TRUE(Marked(shop->TrSkinItems.Get(), won));
    EXPECT_TRUE(IconWhite(shop->TrSkinItems.Get(), won));

    UiUnLockPanel* unlock = Unlock(*shop);
    ASSERT_NE(unlock, nullptr);
    EXPECT_TRUE(unlock->Owner().ActiveInHierarchy());
    ASSERT_EQ(unlock->TrRole->ChildCount(), 1u);
    EXPECT_EQ(unlock->TrDoufu->ChildCount(), 0u);
    Stage::SceneObject* model = unlock->TrRole->Child(0);
    EXPECT_EQ(model->Name(), "role_" + std::to_string(won));
    EXPECT_EQ(model->Layer(), 0);  // the instance's root keeps its layer
    for (Stage::Transform* t : model->GetAllInDescendants<Stage::Transform>(true))
        if (&t->Owner() != model) {
            // The model's descendants must be on the UI layer to be drawn with the screen. Only
            // the root is exempt, as checked above.
            EXPECT_EQ(t->Owner().Layer(), UiUnLockPanel::UiLayer) << t->Owner().Name();
        }

    TapIn(unlock->Owner(), "Btn_Use");
    EXPECT_EQ(Unlock(*shop), nullptr);
    EXPECT_TRUE(shop->Owner().ActiveSelf());
}

// With ids 0 and 1 owned, eight purchases remain, priced 400, 550 and so on up to 1450. They cost
// 7400 together, so the balance never decides the outcome.
TEST_F(ShopPanelTest, TofuPurchaseDrawsFromItsOwnPoolUntilItIsEmpty) {
    data.Coin = 100000;
    data.NnLockToufus = {0, 1};
    UiShopPanel* shop = OpenShop();
    TapIn(shop->Owner(), "Btn_Toufu");
    std::vector<int> won;
    for (int i = 0; i < 8; ++i) {
        const int price = shop->Cost;
        const int before = data.Coin;
        // Called directly rather than tapped, so the unlock screen of the round before is still
        // up. Its new model is therefore looked for as the last child, not as the only one.
        shop->Purchase();
        EXPECT_EQ(data.Coin, before - price);
        won.push_back(data.CurToufuId);
        ASSERT_NE(Unlock(*shop), nullptr);
        EXPECT_EQ(Unlock(*shop)->TrDoufu->Child(Unlock(*shop)->TrDoufu->ChildCount() - 1)->Name(),
                  "doufu_" + std::to_string(data.CurToufuId));
    }
    // The order of the draws is random. Sorted, the list equals 2 to 9 only if no id came twice
    // and none was left out.
    std::sort(won.begin(), won.end());
    EXPECT_EQ(won, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(shop->Cost, 1600);
    const int coins = data.Coin;
    shop->Purchase();
    EXPECT_EQ(data.Coin, coins);
    EXPECT_TRUE(game.World().HasLine("已经全部解锁！"));
}

// One refusal: the balance and owned skins it starts from, the message it logs, the price that
// stays on show and whether the price label shakes.
struct RefusedCase {
    const char* title;
    int coin;
    std::vector<int> owned;
    const char* line;
    int cost;
    bool priceShakes;
};

TEST_F(ShopPanelTest, RefusedPurchasesChangeNothing) {
    // 249 coins miss the price of 250 by one. In the second case 5000 coins would cover 1600, so
    // only the empty pool can refuse; skin 1 is missing from the owned list and still does not
    // count as available.
    const RefusedCase cases[] = {
        {"one coin short", 249, {0}, "金币不足！", 250, true},
        {"pool exhausted", 5000, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "已经全部解锁！", 1600, false},
    };
    UiShopPanel* shop = OpenShop();
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.title);
        data.Coin = c.coin;
        data.NnLockSkins = std::vector<std::int32_t>(c.owned.begin(), c.owned.end());
        shop->Show();
        game.World().ClearLines();
        // A full copy taken after Show, so the comparison below covers the whole profile and sees
        // only what the tap changed.
        const UserData before = data;
        Stage::Transform& price = shop->CostLab->Owner().GetTransform();
        const float restX = price.LocalPosition().x;
        TapIn(shop->Owner(), "Btn_Choose");
        EXPECT_EQ(data, before);
        EXPECT_EQ(shop->Cost, c.cost);
        EXPECT_TRUE(game.World().HasLine(std::string("[Debug] ") + c.line));
        EXPECT_EQ(Unlock(*shop), nullptr);
        // Short of coins the price shakes in red for a moment, then rests as before.
        EXPECT_EQ(shop->CostLab->GetColor() == UiShopPanel::ShortColor, c.priceShakes);
        EXPECT_EQ(Stage::Tween::IsTweening(price), c.priceShakes);
        // Longer than the shake, so colour and position must be back. A position left off its rest
        // would shift the label a little with every refused tap.
        game.World().StepSeconds(0.5);
        EXPECT_EQ(shop->CostLab->GetColor(), Stage::Color::White());
        EXPECT_FALSE(Stage::Tween::IsTweening(price));
        EXPECT_FLOAT_EQ(price.LocalPosition().x, restX);
    }
}

// The reward of 200 is credited by a delay that started with the tap: not yet at 1.0 s, done by
// 1.6 s. Closing the shop in between must neither cancel it nor bring it forward.
TEST_F(ShopPanelTest, VideoRewardArrivesAfterTheCoinAnimationEvenWhenClosedEarly) {
    data.Coin = 10;
    RegisterScreenComponents();
    auto* menu = game.WinLayer().NewChildPanel<UiMenuPanel>("UI/UIMenu/UiMenuPanel", {});
    ASSERT_NE(menu, nullptr);
    menu->Show();
    UiShopPanel* shop = OpenShop();
    TapIn(shop->Owner(), "Btn_Ad");
    EXPECT_TRUE(shop->CoinAnim->ActiveSelf());
    game.World().StepSeconds(1.0);
    EXPECT_EQ(data.Coin, 10);

    // Closed before the coins land: the menu shows the older total until they land, then theirs.
    TapIn(shop->Owner(), "Btn_Close");
    EXPECT_EQ(menu->CoinLab->GetText(), "10");
    game.World().StepSeconds(0.6);
    EXPECT_EQ(data.Coin, 210);
    // The hidden shop's label is updated along with the menu's: 10 + 200 = 210.
    EXPECT_EQ(shop->CoinLab->GetText(), "210");
    EXPECT_EQ(menu->CoinLab->GetText(), "210");
    game.World().StepSeconds(0.15);
    EXPECT_GT(shop->CoinLab->Owner().GetTransform().LocalScale().x, 1.1f);  // the pulse
    game.World().StepSeconds(0.5);
    EXPECT_FALSE(shop->CoinAnim->ActiveSelf());
    EXPECT_FLOAT_EQ(shop->CoinLab->Owner().GetTransform().LocalScale().x, 1.0f);

    // Opening and closing once more checks that closing writes the current total to the menu, not
    // one remembered from before the reward.
    OpenShop();
    TapIn(shop->Owner(), "Btn_Close");
    EXPECT_EQ(menu->CoinLab->GetText(), "210");
}

}  // namespace
}  // namespace Mirel
