#pragma once
// UiVideoPanel: the house-ad video screen over the main menu. It plays the slots' videos one
// after the other, ten seconds each, in a loop, names the promoted app in the player's language
// and links to its store page. A switch that comes while the screen is hidden ends the rotation;
// only Set starts it again. The sound follows the game's sound switch. A video that cannot be
// played before any has shown is skipped; when none can, the screen closes.

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/ui/UiPanel.h"

namespace Stage {
class Text;
class VideoPlayer;
}  // namespace Stage

namespace TrellEngine {

class UiVideoPanel : public UI::UiPanel {
public:
    static constexpr float SwitchSeconds = 10.0f;

    Stage::Ref<Stage::VideoPlayer> Player;
    Stage::Ref<Stage::Text> Lab_Name;

    /// Shows the screen and plays `urls` (local video paths, one per slot in slot order) from the
    /// current index.
    void Set(const std::vector<std::string>& urls);
    void BtnClick(Stage::SceneObject* btn) override;
    /// Opens this app's own store page, for a rating.
    void OnRateToApp();
    static void RateToOther(const std::string& appPkg, const std::string& marketPkg);

    /// The index of the current video, and the promoted package that plays.
    int Cnt() const { return cnt; }
    const std::string& AppPkg() const { return _appPkg; }

protected:
    void OnSetUp() override;
    void OnFrame() override;

private:
    void Play();
    void NextVideo();
    void SyncVolume();
    /// Skips (or, when none is left, closes) on a video that could not be opened while nothing
    /// has shown; true when it did.
    bool SkipUnplayable();

    std::string _appPkg;
    std::vector<std::string> _urls;
    int cnt = 0;
    int _unplayable = 0;  // videos in a row that could not be opened, before any showed
    int _round = 0;       // the Play whose ten-second switch is due
};

}  // namespace TrellEngine
