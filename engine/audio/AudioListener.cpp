/*
 * Ties a listener to the audio system while it is enabled. A volume change is always stored, but
 * reaches playing voices only if the system is using this listener.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/audio/internal/AudioSystem.h"
#include "engine/core/Engine.h"

namespace Stage {

void AudioListener::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (!Engine::Exists()) return;
    if (auto* system = Engine::Current().FindModule<AudioSystem>(); system && system->Listener() == this)
        system->ApplyMasterVolume();
}

void AudioListener::OnEnable() {
    Engine::Current().Module<AudioSystem>().AttachListener(*this);
}

void AudioListener::OnDisable() {
    // FindModule, so that disabling a listener does not make the audio system.
    if (auto* system = Engine::Current().FindModule<AudioSystem>()) system->DetachListener(*this);
}

}  // namespace Stage
