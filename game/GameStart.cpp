/*
 * Brings the program up in a fixed order: application settings, bridges to the outside services,
 * sound clips, stored profile, user interface, and last the menu panel and the game scene. The
 * profile lives in CommonDate::UserData; it is read once from the stored text and from then on
 * turned back into text by the save hook.
 */
#include "game/GameStart.h"

#include "bridges/AdManager.h"
#include "bridges/SDKManager.h"
#include "bridges/UMManager.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "framework/log/Log.h"
#include "framework/resources/SResources.h"
#include "framework/sound/SSoundManager.h"
#include "framework/storage/LocalDataMgr.h"
#include "framework/ui/PanelRoot.h"
#include "framework/ui/UiManager.h"
#include "game/ClipsManager.h"
#include "game/CoinCredits.h"
#include "game/CommonDate.h"
#include "game/screens/UiMenuPanel.h"

namespace Mirel {

using TrellEngine::LocalDataMgr;

void GameStart::OnSetUp() {
    TrellEngine::SResources::Mode = TrellEngine::LoadMode::Resources;
    Stage::Application::SetTargetFrameRate(60);
    Stage::Application::SetRunInBackground(true);
    TrellEngine::SDKManager::Instance()->Init();
    TrellEngine::AdManager::Instance()->Init();
    TrellEngine::UMManager::Init();
    ClipsManager::Init();
    CoinCredits::Install();  // before the profile store: owed coins are paid before its quit write
    LocalDataMgr::Instance()->Init();
    LoadProfile();
    // Hooked up only once the profile is loaded: run earlier, the hook would replace the stored
    // text with a profile that has not been read yet.
    LocalDataMgr::UpdateAction = SaveHook();
    TrellEngine::SSoundManager::AllSoundActive(CommonDate::UserData.IsSound);
    TrellEngine::SDKManager::IsVibrate = CommonDate::UserData.IsShake;
    TrellEngine::UI::UiManager::Instance()->Init();
    TrellEngine::UI::UiManager::SetSize({720, 1280});
    if (UiMenuPanel* menu =
            TrellEngine::UI::PanelRoot::WinPanel->NewChildPanel<UiMenuPanel>("UI/UIMenu/UiMenuPanel", {}))
        menu->Show();
    Stage::Engine::Current().LoadScene("game");
}

// Empty text gives a default profile. Text that parses is used after Sanitise has gone over it,
// with a warning for each line in the list of changes. Text that does not parse is set aside
// before the default profile takes its place.
void GameStart::LoadProfile() {
    const std::string& text = LocalDataMgr::JsonData;
    if (text.empty()) {
        CommonDate::UserData = UserData{};
        return;
    }
    std::vector<std::string> changed;
    if (auto parsed = UserData::FromJson(text, &changed)) {
        for (std::string& line : parsed->Sanitise(CommonDate::SkinMax, CommonDate::DoufuMax))
            changed.push_back(std::move(line));
        for (const std::string& line : changed) TrellEngine::Log::Warning(line);
        // Reading changed what the player had stored: the original text is kept beside the profile.
        if (!changed.empty()) LocalDataMgr::Instance()->KeepAside("before-reading");
        CommonDate::UserData = *parsed;
        return;
    }
    // Not a profile: keep the file for the player, start anew.
    LocalDataMgr::Instance()->KeepAside();
    CommonDate::UserData = UserData{};
}

const std::function<void()>& GameStart::SaveHook() {
    // Captures nothing, so each run writes the profile as it stands at that moment.
    static const std::function<void()> hook = [] { LocalDataMgr::JsonData = CommonDate::UserData.ToJson(); };
    return hook;
}

}  // namespace Mirel
