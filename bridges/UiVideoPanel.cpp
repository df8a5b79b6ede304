#include "bridges/UiVideoPanel.h"

#include "bridges/AndroidStore.h"
#include "bridges/TrellAdManager.h"
#include "bridges/UMManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "framework/log/Log.h"
#include "framework/scene/StageExtend.h"
#include "framework/sound/SSoundManager.h"

namespace TrellEngine {

void UiVideoPanel::OnSetUp() {
    UiPanel::OnSetUp();
    if (Stage::SceneObject* video = StageExtend::GetChildByName(&Owner(), "VideoPlayer"))
        Player = video->Get<Stage::VideoPlayer>();
    // Each video shows for SwitchSeconds: more of its sound is never heard.
    if (Stage::VideoPlayer* player = Player.Get()) {
        Stage::VideoLimits limits = player->Limits();
        limits.maxSoundSeconds = SwitchSeconds;
        player->SetLimits(limits);
    }
    Lab_Name = StageExtend::GetTextByName(&Owner(), "Lab_Name");
}

void UiVideoPanel::Set(const std::vector<std::string>& urls) {
    Show();
    _urls = urls;
    Play();
}

void UiVideoPanel::Play() {
    if (_urls.empty()) return;
    SyncVolume();
    if (Stage::VideoPlayer* player = Player.Get()) {
        player->SetUrl(_urls[static_cast<std::size_t>(cnt)]);
        player->Play();
    }
    // A slot without a configuration (none yet, or none readable) plays nameless, without a link.
    const TrellAdManager* manager = TrellAdManager::Live();
    const AdConfig* config = manager ? manager->ConfigAt(static_cast<std::size_t>(cnt)) : nullptr;
    _appPkg = config ? config->Pkg : std::string();
    if (Stage::Text* label = Lab_Name.Get())
        label->SetText(config ? config->NameInLanguage() : std::string());
    Stage::Ref<UiVideoPanel> self(this);
    StageExtend::Invoke(&Owner(), SwitchSeconds, [self] {
        if (UiVideoPanel* panel = self.Get()) panel->NextVideo();
    });
}

void UiVideoPanel::NextVideo() {
    cnt = cnt + 1 >= static_cast<int>(_urls.size()) ? 0 : cnt + 1;
    Log::Debug("播放视频：" + _urls[static_cast<std::size_t>(cnt)]);
    if (Owner().ActiveInHierarchy()) Play();
}

void UiVideoPanel::OnFrame() {
    SyncVolume();
}

void UiVideoPanel::SyncVolume() {
    // The sound switch works by the volume of the sound manager's sources.
    Stage::VideoPlayer* player = Player.Get();
    const SSoundManager* sound = SSoundManager::Instance();
    if (player && sound->OnceAudioSource()) player->SetVolume(sound->OnceAudioSource()->Volume());
}

void UiVideoPanel::BtnClick(Stage::SceneObject* btn) {
    UiPanel::BtnClick(btn);
    const std::string& name = btn->Name();
    if (name == "Btn_Close") {
        CloseImmediate();
    } else if (name == "Btn_Url") {
        // Without a configuration there is no page to open; the event still goes out.
        if (AndroidStore::OnPhone() && !_appPkg.empty()) RateToOther(_appPkg, AndroidStore::MarketPkg);
        UMManager::Event("OnRateToApp");
    }
}

void UiVideoPanel::OnRateToApp() {
    RateToOther(AndroidStore::OwnPkg, AndroidStore::MarketPkg);
}

void UiVideoPanel::RateToOther(const std::string& appPkg, const std::string& marketPkg) {
    AndroidStore::RateToOther(appPkg, marketPkg);
}

}  // namespace TrellEngine
