#pragma once
// UiResultPanel: the end of a game, on the window layer. Its set-up counts the game and records
// its outcome in the profile (record, or the next level after a win) before the player presses
// anything; its buttons hand this game's coins to the menu (doubled for a video in level mode)
// and return to it.

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/UiPanel.h"
#include "game/UserData.h"

namespace Stage {
class Text;
}

namespace Mirel {

class UiResultPanel : public TrellEngine::UI::UiPanel {
public:
    static constexpr const char* MenuPath = "UI/UIMenu/UiMenuPanel";
    /// A lost level's card, backdrop and title turn cool (the card and backdrop colours tint
    /// their pictures), where a win keeps the warm cream.
    static constexpr Stage::Color LostCard{0.86f, 0.87f, 0.95f, 1};
    static constexpr Stage::Color LostDim{0.46f, 0.47f, 0.58f, 1};
    static constexpr Stage::Color LostTitle{0.36f, 0.39f, 0.55f, 1};

    Stage::Ref<Stage::Text> CoinLab;
    Stage::Ref<Stage::Text> ContentLab;
    Stage::Ref<Stage::Text> AdLab;
    Stage::Ref<Stage::Text> TitleLab;
    /// The coins this game earned: its score.
    std::int32_t Coin = 0;

    /// The share of friends a level-mode player at `mapId` beats, in percent.
    static std::int32_t FriendsPercent(std::int32_t mapId) {
        std::int32_t percent = mapId - mapId % 3;
        AddSaturating(percent, 10);
        return percent;
    }

    void BtnClick(Stage::SceneObject* btn) override;

protected:
    void OnSetUp() override;

private:
    void SetUpEndless(std::int32_t level);
    /// Shows the card's emblem named `name`; both start hidden.
    void ShowEmblem(const char* name);
    void SetUpLevel();
    /// The cool colours of a lost level.
    void LookLost();
    /// Sends "AddCoin" with `coins` when `pay`, closes at once and returns to the menu.
    void Leave(bool pay, std::int32_t coins);
    static void SetText(const Stage::Ref<Stage::Text>& label, const std::string& text);
};

}  // namespace Mirel
