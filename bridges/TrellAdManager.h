#pragma once
// TrellAdManager: the maker's own house ads. At creation it fetches the slot list from the
// house-ad host, then two chains side by side, one slot after the other: each slot's
// configuration and each slot's video (stored in the persistent-data folder). After the last
// video it opens the video screen over the main menu, found by its panel name "UiMenuPanel" on
// the window layer; while the menu is hidden it waits for the menu to show. The insert house ad
// (a picture per slot) is built here too, though the game never shows it.
//
// The host is hostile until proven otherwise: only a successful reply is a list or a
// configuration, each kind of file has its limits (PromoSettings), slot ids are plain names,
// the slots and the videos' bytes on disk are capped, and a good list removes the videos of the
// slots it no longer names. Everything runs on the main loop except the writing of each video
// (VideoFileWrite); the chains are routines and callbacks that end with the manager (and with
// SDownLoadHelper for the slot list and configurations).

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bridges/AdConfig.h"
#include "engine/routine/Routine.h"
#include "framework/singleton/StageSingleton.h"

namespace Stage {
class Picture;
class WebRequest;
}  // namespace Stage

namespace TrellEngine {

namespace UI {
class UiPanel;
}

class TrellAdManager : public StageSingleton<TrellAdManager> {
public:
    /// This app's own id on the host; a slot of this id is never promoted.
    std::string GameId;
    /// Slot ids in the order of the slot list, the own id left out.
    std::vector<std::string> AdSlots;
    /// Configurations received so far; an empty or unreadable one is kept as none.
    std::map<std::string, std::optional<AdConfig>> AdConfigDict;
    /// Local paths of the slots' videos, in slot order.
    std::vector<std::string> _urlList;
    /// The slot last chosen for the insert ad.
    std::string CurAdSlotId;

    /// The live manager, or null; never creates one (the screens ask without starting downloads).
    static TrellAdManager* Live() { return _instance.Get(); }

    void Init() {}
    /// The slot ids of a slot list, one a line and trimmed, in list order: empty lines, `ownId`
    /// and ids that are no plain name (HouseAdFiles::WhyNotSlotId, logged) left out. A line of
    /// blanks is the empty id, a slot at the folder's top.
    static std::vector<std::string> ReadSlots(const std::string& text, const std::string& ownId);
    /// The house-ad folder of this platform on the host ("" while the house ads are off).
    const std::string& Url() const { return _url; }
    /// The configuration of the slot at `index` of AdSlots, or null.
    const AdConfig* ConfigAt(std::size_t index) const;

    /// Opens the video screen as a child of `panel` and starts it, when there are slots and videos.
    void ShowVideo(UI::UiPanel* panel);
    /// Opens the insert screen on the tips layer with the slot's picture and package; a slot
    /// without both is logged and shows nothing.
    void ShowInsert(const std::string& key);
    /// Fetches every slot's insert picture `name`, one slot after the other.
    void DownLoadPic(const std::string& name);
    /// Chooses the slot of the next insert ad: each slot up to three times, in list order, only
    /// when it is on Android and not installed (a refused slot keeps its count).
    bool IsInsertAdReady();
    /// How often the slot was chosen for the insert ad (0 when never).
    int InsertCount(const std::string& slot) const;

protected:
    void OnSetUp() override;
    void OnFrame() override;

private:
    void OnSlotList(Stage::WebRequest& request);
    void DownLoadConfig(std::vector<std::string> arr, std::size_t cnt);
    Stage::Routine DownLoadVideo(std::vector<std::string> arr, std::string name);
    Stage::Routine DownLoadPicChain(std::vector<std::string> arr, std::string name);
    void OpenVideoScreen();

    std::string _url;
    std::map<std::string, std::shared_ptr<Stage::Picture>> _insertPicDict;
    std::map<std::string, int> _recode;
    bool _waitForMenu = false;
};

}  // namespace TrellEngine
