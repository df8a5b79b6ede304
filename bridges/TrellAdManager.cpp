/*
 * Fetches a list of promoted slots from the house-ad host at set-up, then loads each slot's
 * configuration and video, and opens the video screen once the last video has been dealt with.
 * Configurations follow one another by callback while the videos run in a routine, so neither
 * waits for the other. The slot id ties everything together: it is the key of the configurations,
 * the insert pictures and the show counts. Insert ads need their pictures requested separately,
 * after the list has arrived. With no host or no list, the slots stay empty and no ad is offered.
 */
#include "bridges/TrellAdManager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "bridges/AndroidStore.h"
#include "bridges/HouseAdFiles.h"
#include "bridges/UiInsertPanel.h"
#include "bridges/UiVideoPanel.h"
#include "bridges/VideoFileWrite.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/video/VideoPlayer.h"
#include "engine/web/WebRequest.h"
#include "framework/log/Log.h"
#include "framework/resources/PromoSettings.h"
#include "framework/resources/SDownLoadHelper.h"
#include "framework/ui/PanelRoot.h"

namespace TrellEngine {
namespace {

constexpr const char* kVideoName = "video.mp4";

// The trailing slash is part of the result, because slot names are appended to it directly.
std::string PlatformFolder() {
    switch (Stage::Application::Platform()) {
        case Stage::PlatformKind::Android:
            return "AndroidRes/";
        case Stage::PlatformKind::IPhonePlayer:
            return "IOSRes/";
        default:
            return "TestRes/";
    }
}

// Also takes off the carriage return that a list with Windows line ends leaves on each line: "abc
// \r" gives "abc".
std::string Trim(const std::string& line) {
    const auto first = line.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string::npos) return {};
    const auto last = line.find_last_not_of(" \t\r\n\v\f");
    return line.substr(first, last - first + 1);
}

UI::UiPanel* MainMenu() {
    UI::UiPanel* win = UI::PanelRoot::WinPanel.Get();
    return win ? win->FindChildPanel("UiMenuPanel") : nullptr;
}

}  // namespace

void TrellAdManager::OnSetUp() {
    StageSingleton<TrellAdManager>::OnSetUp();
    if (_instance.Get() != this) return;  // a second manager (a reloaded scene) removes itself
    GameId = PromoSettings::GameId;
    if (PromoSettings::HostUrl.empty()) {
        Log::Info("TrellAdManager: no house-ad host is set, house ads are off");
        return;
    }
    _url = PromoSettings::HostUrl;
    if (_url.back() != '/') _url += '/';
    _url += PlatformFolder();
    // The reply may come after this manager is gone, so the callback holds a Ref and tests it
    // instead of capturing `this`.
    Stage::Ref<TrellAdManager> self(this);
    SDownLoadHelper::Instance()->DownLoad(
        _url + "AdSlots.txt",
        [self](Stage::WebRequest& request) {
            if (TrellAdManager* manager = self.Get()) manager->OnSlotList(request);
        },
        PromoSettings::ListLimits);
}

void TrellAdManager::OnSlotList(Stage::WebRequest& request) {
    Log::Debug(" --- DownLoad Ad Slots --- ");
    Log::Debug(request.TextHead());
    // An error page is no list: the slots and videos of the last start stay as they are.
    if (request.HasError()) {
        Log::Warning("TrellAdManager: no slot list (" + request.ErrorText() + ")");
        return;
    }
    for (std::string& slot : ReadSlots(request.Text(), GameId)) AdSlots.push_back(std::move(slot));
    // The cut comes before anything uses the list, so it bounds the configurations, videos and
    // pictures alike.
    if (AdSlots.size() > PromoSettings::MaxSlots) {
        Log::Warning("TrellAdManager: the slot list has " + std::to_string(AdSlots.size()) + " slots, " +
                     std::to_string(PromoSettings::MaxSlots) + " are promoted");
        AdSlots.resize(PromoSettings::MaxSlots);
    }
    // Runs before the test for an empty list, so a valid but empty list clears all stored videos.
    // It also has to come before the downloads start, as it deletes unfinished parts.
    HouseAdFiles::RemoveUnlisted(Stage::Engine::Current().PersistentDataPath(), AdSlots);
    if (AdSlots.empty()) return;
    Stage::VideoPlayer::PreloadDecoder();  // the screen's first video then opens at once
    DownLoadConfig(AdSlots, 0);
    StartRoutine(DownLoadVideo(AdSlots, kVideoName));
}

std::vector<std::string> TrellAdManager::ReadSlots(const std::string& text, const std::string& ownId) {
    std::vector<std::string> slots;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        // Steps past the newline. For "a\nb" the lines start at 0 and 2; the last one ends at the
        // text's size, 3, which puts `start` at 4 and ends the loop.
        start = end + 1;
        if (line.empty()) continue;
        const std::string id = Trim(line);
        // The game does not promote itself. The test follows the trimming, so stray blanks cannot
        // hide its own id.
        if (id == ownId) continue;
        // Ids name local files and addresses: only a plain name is taken (not quoted in the
        // log, since it may hold any byte).
        if (const std::string why = HouseAdFiles::WhyNotSlotId(id); !why.empty()) {
            Log::Warning("TrellAdManager: a slot id was skipped, " + why);
            continue;
        }
        slots.push_back(id);
    }
    return slots;
}

// Loads one configuration and starts the next from its own callback, so a single request is under
// way at a time. `cnt` is the position in `arr`, and passing the end stops the chain.
void TrellAdManager::DownLoadConfig(std::vector<std::string> arr, std::size_t cnt) {
    if (cnt >= arr.size()) return;
    // A copy, since `arr` is moved into the callback while the address still needs the name.
    const std::string slot = arr[cnt];
    Stage::Ref<TrellAdManager> self(this);
    SDownLoadHelper::Instance()->DownLoad(
        _url + slot + "/config.json",
        [self, arr = std::move(arr), cnt, slot](Stage::WebRequest& request) {
            TrellAdManager* manager = self.Get();
            if (!manager) return;
            Log::Debug("DownLoad Config: " + request.TextHead());
            // An error reply is no configuration; a slot listed twice ends with the last one.
            std::string error;
            // A failed slot still gets an entry, holding no configuration; readers must test the
            // optional as well as the key. An error reply leaves `error` empty, so only unreadable
            // text is logged below.
            manager->AdConfigDict[slot] =
                request.HasError() ? std::nullopt : AdConfig::Parse(request.Text(), error);
            if (!error.empty())
                Log::Warning("TrellAdManager: the configuration of slot '" + slot + "' is " + error);
            // Reached after a failure too, so one bad slot does not hold up the rest.
            manager->DownLoadConfig(arr, cnt + 1);
        },
        PromoSettings::ConfigLimits);
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references to the caller's temporaries would dangle at the first co_await.
Stage::Routine TrellAdManager::DownLoadVideo(std::vector<std::string> arr, std::string name) {
    const std::filesystem::path folder = Stage::Engine::Current().PersistentDataPath();
    for (const std::string& slot : arr) {
        auto loader = Stage::WebLoader::Load(_url + slot + "/" + name, PromoSettings::VideoLimits);
        co_await loader;
        const std::filesystem::path file = folder / HouseAdFiles::VideoName(slot);
        const std::string path = file.string();
        if (loader->HasError()) {
            // The file is left alone here, so a video stored at an earlier start can still play.
            Stage::Console::Normal("DownLoad Video failed");
        } else if (HouseAdFiles::FolderBytes(folder, file) + loader->Bytes().size() >
                   PromoSettings::FolderMaxBytes) {
            Log::Warning("TrellAdManager: no room for " + path + ", the house-ad videos would pass " +
                         std::to_string(PromoSettings::FolderMaxBytes) + " bytes");
        } else {
            // The size was read above because TakeBytes hands the data over to the writer. The
            // routine owns the writer and keeps it until it reports that it is done.
            auto write = std::make_unique<VideoFileWrite>(path, loader->TakeBytes());
            co_await Stage::WaitUntil{[&write] { return write->IsDone(); }};
            if (!write->Error().empty()) Log::Error("TrellAdManager: " + write->Error());
        }
        Log::Debug("DownLoad Video: " + path);
        // Added whether or not this download succeeded, since an older file may exist; ShowVideo
        // looks at the disk before opening the screen.
        _urlList.push_back(path);
    }
    Log::Debug("视频下载结束...");
    OpenVideoScreen();
}

void TrellAdManager::OpenVideoScreen() {
    UI::UiPanel* menu = MainMenu();
    if (!menu) return;
    // A screen made under a hidden menu could not set itself up before Set, so it waits.
    if (!menu->Owner().ActiveInHierarchy()) {
        _waitForMenu = true;
        return;
    }
    // Cleared before the screen opens, so OnFrame does not open a second one.
    _waitForMenu = false;
    ShowVideo(menu);
}

// Retries a screen that was put off under a hidden menu. If the menu has gone altogether, the wait
// is given up.
void TrellAdManager::OnFrame() {
    if (!_waitForMenu) return;
    UI::UiPanel* menu = MainMenu();
    if (!menu)
        _waitForMenu = false;
    else if (menu->Owner().ActiveInHierarchy())
        OpenVideoScreen();
}

// Null for an index past the end, a configuration not yet loaded and one that failed. The pointer
// leads into the dictionary, so it should not be kept: a slot listed twice has its entry
// overwritten later.
const AdConfig* TrellAdManager::ConfigAt(std::size_t index) const {
    if (index >= AdSlots.size()) return nullptr;
    const auto found = AdConfigDict.find(AdSlots[index]);
    return found != AdConfigDict.end() && found->second ? &*found->second : nullptr;
}

void TrellAdManager::ShowVideo(UI::UiPanel* panel) {
    if (!panel || AdSlots.empty() || _urlList.empty()) return;
    // Without one stored video the screen would be an empty card over the menu.
    std::error_code ec;
    // One existing file is enough, and the whole list is then passed on, including paths without a
    // file. The error-code form keeps a disk error from throwing.
    if (std::none_of(_urlList.begin(), _urlList.end(),
                     [&ec](const std::string& path) { return std::filesystem::is_regular_file(path, ec); }))
        return;
    if (auto* video = panel->NewChildPanel<UiVideoPanel>("AdRes/UI/UiVideoPanel", {})) video->Set(_urlList);
}

void TrellAdManager::ShowInsert(const std::string& key) {
    const auto picture = _insertPicDict.find(key);
    const auto config = AdConfigDict.find(key);
    UI::UiPanel* tips = UI::PanelRoot::TipsPanel.Get();
    // The order matters: the optional may be read only once the key is known to exist. Everything
    // is checked before the panel is made, so no empty panel appears.
    if (picture == _insertPicDict.end() || config == AdConfigDict.end() || !config->second || !tips) {
        Log::Warning("TrellAdManager: slot '" + key + "' has no insert picture and configuration");
        return;
    }
    if (auto* insert = tips->NewChildPanel<UiInsertPanel>("AdUI/UiInsertPanel", {})) {
        insert->Show();
        insert->Set(picture->second, config->second->Pkg);
    }
}

// A call made before the slot list has arrived does nothing and is not repeated later.
void TrellAdManager::DownLoadPic(const std::string& name) {
    if (!AdSlots.empty()) StartRoutine(DownLoadPicChain(AdSlots, name));
}

Stage::Routine TrellAdManager::DownLoadPicChain(std::vector<std::string> arr, std::string name) {
    for (const std::string& slot : arr) {
        const std::string address = _url + slot + "/" + name;
        auto loader = Stage::WebLoader::Load(address, Stage::WebLimits{});
        co_await loader;
        Log::Debug("DownLoad Pic: " + address);
        // A reply can succeed and still hold no picture, hence the second test. On failure an
        // earlier picture of the slot stays.
        if (auto picture = loader->HasError() ? nullptr : loader->Texture())
            _insertPicDict[slot] = picture;
        else
            Log::Warning("TrellAdManager: no picture at " + address);
    }
}

// Picks the first slot with a count of 2 or less, so each is offered up to three times, in list
// order. With slots A and B that can both be shown, the calls choose A, A, A, B, B, B, and the
// seventh returns false. A true answer has side effects: it raises the count and sets CurAdSlotId,
// so ask only when an ad is about to be shown.
bool TrellAdManager::IsInsertAdReady() {
    if (AdSlots.empty()) return false;
    bool allCounted = true;
    for (const std::string& slot : AdSlots) allCounted = allCounted && _recode.count(slot) > 0;
    // The index operator would add a missing slot, but `allCounted` has just shown that it is
    // there.
    if (allCounted && _recode[AdSlots.back()] > 2) return false;
    const std::string* chosen = nullptr;
    for (const std::string& slot : AdSlots) {
        // Adds a zero for a slot not seen before and leaves an existing count as it is.
        auto [count, added] = _recode.try_emplace(slot, 0);
        if (added || count->second <= 2) {
            chosen = &slot;
            break;
        }
    }
    if (!chosen) return false;
    const auto config = AdConfigDict.find(*chosen);
    // The install check comes last because it walks the phone's package list through native calls.
    if (config == AdConfigDict.end() || !config->second || config->second->Android < 1 ||
        AndroidStore::IsAppInstall(config->second->Pkg))
        return false;
    // Counted only after every check has passed, so a refusal uses up none of the slot's three
    // turns.
    ++_recode[*chosen];
    CurAdSlotId = *chosen;
    Log::Debug("Insert Slot: " + *chosen);
    return true;
}

// Looks up without inserting, so asking about an unknown slot gives 0 and does not make it count
// as seen.
int TrellAdManager::InsertCount(const std::string& slot) const {
    const auto found = _recode.find(slot);
    return found != _recode.end() ? found->second : 0;
}

}  // namespace TrellEngine
