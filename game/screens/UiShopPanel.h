#pragma once
// UiShopPanel: the skin shop, opened from the menu on the window layer and kept hidden between
// uses. Two tabs (girl skins, tofu skins) list the items by id; owned items can be selected, and a
// purchase unlocks a random item of the active tab's pool for coins. A rewarded video pays coins.
// The scene rebuilds the girl and the tofu when the shop is hidden, so a new choice shows at once.

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/ui/UiPanel.h"

namespace Stage {
class Text;
}

namespace Mirel {

class UiShopPanel : public TrellEngine::UI::UiPanel {
public:
    /// Coins a watched video pays.
    static constexpr std::int32_t AdReward = 200;
    /// Seconds between the video's end and the coins on the label.
    static constexpr float CoinDelay = 1.5f;
    /// A purchase short of coins shakes the price sideways by these offsets (design pixels),
    /// one every ShakeStep seconds, in this colour, then it rests again.
    static constexpr float ShakeOffsets[] = {16, -14, 11, -8, 5, 0};
    static constexpr float ShakeStep = 0.05f;
    static constexpr Stage::Color ShortColor{0.5f, 0.1f, 0.12f, 1};

    Stage::Ref<Stage::SceneObject> SkinBtn;
    Stage::Ref<Stage::SceneObject> ToufuBtn;
    Stage::Ref<Stage::SceneObject> CoinAnim;
    Stage::Ref<Stage::Transform> TrSkinItems;
    Stage::Ref<Stage::Transform> TrToufuItems;
    Stage::Ref<Stage::Text> CostLab;
    Stage::Ref<Stage::Text> CoinLab;
    /// The active tab: skins when true.
    bool IsSkin = true;
    /// The price of the next purchase on the active tab.
    std::int32_t Cost = 0;

    /// Opens on the skin tab with fresh lists and coin label.
    void Show() override;
    /// Hides and rebuilds the girl and the tofu of the scene with the current choice.
    void Hide() override;
    void BtnClick(Stage::SceneObject* btn) override;

    /// Switches to the skin tab (true) or the tofu tab and prices the next purchase.
    void SetTab(bool isSkin);
    void RefreshSkinItems();
    void RefreshToufuItems();
    /// Unlocks a random item of the active tab's pool when the coins reach the price.
    void Purchase();
    /// Plays the coin animation and credits `coin` when it ends.
    void AddCoinHandler(std::int32_t coin);

protected:
    void OnSetUp() override;

private:
    void BindItems(Stage::Transform* list, bool isSkin);
    void ItemClicked(Stage::SceneObject* item, bool isSkin);
    void ShowCoin();
    void ShowCost();
    /// Shakes the price and tints it: the coins do not reach it.
    void ShakeCost();
    /// The price label back where and how the template has it.
    void RestCost();

    Stage::Vec3 _costAt;
    Stage::Color _costColor;
};

}  // namespace Mirel
