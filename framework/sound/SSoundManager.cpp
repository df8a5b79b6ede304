/*
 * Plays sounds through three audio sources that the set-up adds to the manager's own object. Each
 * static call fetches the instance, then its source, and tests that for null before use.
 */
#include "framework/sound/SSoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"

namespace TrellEngine {

void SSoundManager::OnSetUp() {
    StageSingleton<SSoundManager>::OnSetUp();
    Owner().AddComponent<Stage::AudioListener>();
    _bgAudioSource = Owner().AddComponent<Stage::AudioSource>();
    _loopAudioSourc = Owner().AddComponent<Stage::AudioSource>();
    _loopAudioSourc->SetLoop(true);
    _bgAudioSource->SetLoop(true);
    _onceAudioSource = Owner().AddComponent<Stage::AudioSource>();
}

Stage::AudioSource* SSoundManager::PlayOnce(const Clip& clip, float volume) {
    Stage::AudioSource* source = Instance()->OnceAudioSource();
    if (clip && source) source->PlayOneShot(clip, volume);
    return source;
}

// Replaces the clip of the previous loop, since one source carries them all. An empty clip leaves
// the current loop playing; StopLoopSound ends it.
Stage::AudioSource* SSoundManager::PlayLoop(const Clip& clip) {
    Stage::AudioSource* source = Instance()->LoopAudioSourc();
    if (clip && source) {
        source->SetClip(clip);
        source->Play();
    }
    return source;
}

Stage::AudioSource* SSoundManager::PlayBgSound(const Clip& clip) {
    Stage::AudioSource* source = Instance()->BgAudioSource();
    // The clip is not tested here, so an empty one still displaces the previous music.
    if (source) {
        source->SetClip(clip);
        source->Play();
    }
    return source;
}

void SSoundManager::StopBgSound() {
    if (Stage::AudioSource* source = Instance()->BgAudioSource()) source->Stop();
}

void SSoundManager::StopLoopSound() {
    if (Stage::AudioSource* source = Instance()->LoopAudioSourc()) source->Stop();
}

void SSoundManager::AllSoundActive(bool state) {
    SSoundManager* manager = Instance();
    const float volume = state ? 1.0f : 0.0f;
    // Overwrites the volume of each source, including one a caller set on a source returned by the
    // play methods.
    for (Stage::AudioSource* source :
         {manager->BgAudioSource(), manager->LoopAudioSourc(), manager->OnceAudioSource()})
        if (source) source->SetVolume(volume);
}

}  // namespace TrellEngine
