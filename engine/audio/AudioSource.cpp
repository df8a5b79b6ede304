/*
 * Plays clips as voices of the audio system and remembers their ids, with `_main` marking the one
 * Play() started. Each voice keeps its own scale, so a later volume or mute change can be worked
 * out again for every one of them. Voices that end by themselves stay listed until Prune drops
 * them, which happens before counting and before a new one-shot.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <type_traits>

#include "engine/audio/AudioClip.h"
#include "engine/audio/internal/AudioSystem.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace Stage {

AudioSystem* AudioSource::System() {
    // The header keeps voice ids without seeing the audio module.
    static_assert(std::is_same_v<VoiceId, AudioSystem::VoiceId>);
    return Engine::Exists() ? &Engine::Current().Module<AudioSystem>() : nullptr;
}

AudioSystem* AudioSource::FindSystem() {
    return Engine::Exists() ? Engine::Current().FindModule<AudioSystem>() : nullptr;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves its play running.
    if (clip == _clip) return;
    _clip = std::move(clip);
    StopMain();
}

void AudioSource::StopMain() {
    if (_main == 0) return;
    if (AudioSystem* system = FindSystem()) system->Stop(_main);
    // Must come before `_main` is cleared, since the predicate compares against it.
    std::erase_if(_voices, [this](const Voice& v) { return v.id == _main; });
    _main = 0;
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    ApplyVolume();
}

float AudioSource::EffectiveVolume(float scale) const {
    return _mute ? 0.0f : _volume * scale;
}

void AudioSource::ApplyVolume() {
    AudioSystem* system = FindSystem();
    if (!system) return;
    for (const Voice& voice : _voices) system->SetVolume(voice.id, EffectiveVolume(voice.scale));
}

bool AudioSource::CanPlay() {
    if (IsActiveAndEnabled()) return true;
    Console::Warning("Cannot play a disabled audio source on " + Owner().Name());
    return false;
}

void AudioSource::Play() {
    // The clip is tested first, so a source without one returns with no warning.
    if (!_clip || !CanPlay()) return;
    StopMain();
    _main = System()->Start(_clip, _loop, EffectiveVolume(1.0f));
    if (_main != 0) _voices.push_back({_main, 1.0f});
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip || !CanPlay()) return;
    // The scale has no upper limit here; the system clamps the product. At volume 0.5 a scale of 3
    // asks for 1.5 and plays at 1, and lowering the volume to 0.2 later gives 0.6.
    const float scale = std::max(volumeScale, 0.0f);
    Prune();
    const VoiceId id = System()->Start(clip, false, EffectiveVolume(scale));
    if (id != 0) _voices.push_back({id, scale});
}

void AudioSource::Stop() {
    if (AudioSystem* system = FindSystem())
        for (const Voice& voice : _voices) system->Stop(voice.id);
    _voices.clear();
    _main = 0;
}

void AudioSource::Prune() {
    AudioSystem* system = FindSystem();
    if (!system) {
        _voices.clear();
        _main = 0;
        return;
    }
    std::erase_if(_voices, [system](const Voice& v) { return !system->IsPlaying(v.id); });
    // Also right when `_main` is already 0, as the system's ids start at 1.
    if (!system->IsPlaying(_main)) _main = 0;
}

bool AudioSource::IsPlaying() {
    return PlayingCount() > 0;
}

int AudioSource::PlayingCount() {
    Prune();
    return static_cast<int>(_voices.size());
}

void AudioSource::OnEnable() {
    // Runs at every enable, not just the first, so re-enabling the source starts its clip again.
    if (_playOnAwake && _clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnTearDown() {
    Stop();
}

}  // namespace Stage
