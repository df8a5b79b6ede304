#pragma once
// UiMenuPanel: the main menu, the hub of the screens. Made once on the window layer at start-up
// and hidden between games, it shows the coins, the endless record and the current level, starts
// a game in either mode, opens the shop and the settings, shows ads on every return, plays the
// coin animation when coins arrive, and now and then offers a free skin or tofu.

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/UiPanel.h"
#include "game/CoinCredits.h"

namespace Stage {
class Text;
}

namespace Mirel {

class UiMenuPanel : public TrellEngine::UI::UiPanel {
public:
    /// Seconds from set-up to the first banner request.
    static constexpr float BannerDelay = 3.0f;
    /// Seconds from a return to the menu to the choose offer.
    static constexpr float ChooseDelay = 1.5f;
    /// Seconds from an "AddCoin" event to the coins on the label.
    static constexpr float CoinDelay = 1.5f;

    Stage::Ref<Stage::Text> RecordLab;
    Stage::Ref<Stage::Text> CoinLab;
    Stage::Ref<Stage::Text> GuankaLab;
    Stage::Ref<Stage::SceneObject> CoinAnim;
    Stage::Ref<Stage::SceneObject> ChLogo;
    Stage::Ref<Stage::SceneObject> EnLogo;

    /// Shows the profile's numbers; from the second showing on, shows the ads and may schedule
    /// the choose offer.
    void Show() override;
    void BtnClick(Stage::SceneObject* btn) override;

    /// The coin label shows the profile's coins.
    void UpdateCoin();
    /// Hides the menu, opens a new play screen and starts the game.
    void GameStart();
    /// Starts the coin animation; the coins are credited CoinDelay seconds later.
    void AddCoinHandler(std::int32_t coin);

    /// How many times the menu has been shown.
    std::int32_t ShowCount() const { return _cnt; }

protected:
    void OnSetUp() override;
    void OnTearDown() override;
    /// Coins can land while the menu shows (a video reward paid after the shop closed): the
    /// label follows the profile.
    void OnFrame() override;

private:
    void RefreshLabels();
    /// The count the coin label shows.
    std::int32_t _shownCoin = -1;
    void ShowAds();
    /// Whether skin 1 or tofu 1 is still locked and PlayCount is a multiple of 3.
    static bool ChooseOffered();
    void OpenChoose();
    void CreditCoins(const CoinCredits::Credit& credit);

    std::int32_t _cnt = 0;
};

}  // namespace Mirel
