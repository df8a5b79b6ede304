#include "bridges/UiVideoPanel.h"

#include <algorithm>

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
    // Each video shows for SwitchSeconds: more of its sound is never heard, and one that opens
    // in the background (in a browser) is given up in time to say so before the next switch.
    if (Stage::VideoPlayer* player = Player.Get()) {
        Stage::VideoLimits limits = player->Limits();
        limits.maxSoundSeconds = SwitchSeconds;
        limits.openSeconds = std::min(limits.openSeconds, SwitchSeconds / 2.0);
        player->SetLimits(limits);
    }
    Lab_Name = StageExtend::GetTextByName(&Owner(), "Lab_Name");
}

void UiVideoPanel::Set(const std::vector<std::string>& urls) {
    Show();
    _urls = urls;
    _unplayable = 0;
    Play();
}

void UiVideoPanel::Play() {
    if (_urls.empty()) return;
    SyncVolume();
    if (Stage::VideoPlayer* player = Player.Get()) {
        player->SetUrl(_urls[static_cast<std::size_t>(cnt)]);
        player->Play();
    }
    if (SkipUnplayable()) return;
    // A slot without a configuration (none yet, or none readable) plays nameless, without a link.
    const TrellAdManager* manager = TrellAdManager::Live();
    const AdConfig* config = manager ? manager->ConfigAt(static_cast<std::size_t>(cnt)) : nullptr;
    _appPkg = config ? config->Pkg : std::string();
    if (Stage::Text* label = Lab_Name.Get())
        label->SetText(config ? config->NameInLanguage() : std::string());
    // Only the switch of the video playing now counts: one skipped earlier left its own behind.
    const int round = ++_round;
    Stage::Ref<UiVideoPanel> self(this);
    StageExtend::Invoke(&Owner(), SwitchSeconds, [self, round] {
        if (UiVideoPanel* panel = self.Get(); panel && panel->_round == round) panel->NextVideo();
    });
}

bool UiVideoPanel::SkipUnplayable() {
    // A video that cannot be played while none has shown yet (the player says why in the log)
    // gives way to the next at once; when none of them plays, the screen closes.
    const Stage::VideoPlayer* player = Player.Get();
    if (!player || player->Error().empty() || player->Texture()) return false;
    if (++_unplayable >= static_cast<int>(_urls.size())) {
        Log::Warning("UiVideoPanel: no house-ad video can be played (" + std::to_string(_urls.size()) +
                     " tried), the video screen closes");
        ++_round;
        CloseImmediate();
        return true;
    }
    NextVideo();
    return true;
}

void UiVideoPanel::NextVideo() {
    // Wraps at the end: with three videos the index runs 0, 1, 2, 0; with one it stays 0 and that
    // video is started again.
    cnt = cnt + 1 >= static_cast<int>(_urls.size()) ? 0 : cnt + 1;
    Log::Debug("播放视频：" + _urls[static_cast<std::size_t>(cnt)]);
    // The index has already moved by now, so a later Set on the same panel begins with the video
    // that was due next.
    if (Owner().ActiveInHierarchy()) Play();
}

void UiVideoPanel::OnFrame() {
    SyncVolume();
    // A video that opens in the background (in a browser) fails a few frames after Play.
    SkipUnplayable();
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
