/*
 * Hands plays to one back end and tracks them under ids of its own, each mapped to the back end's
 * voice and the volume asked for. A volume sent down is that volume times the listener's, so a
 * change of listener is re-sent to the tracked voices. Opening, on a worker or directly, ends in
 * Settle, which keeps the opened back end or falls back to another. A per-frame update drops
 * voices that ended.
 */
#include "engine/audio/internal/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/internal/OpeningAudioBackend.h"
#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"

namespace Stage {

AudioSystem::AudioSystem(Engine& engine) : _engine(engine) {
    const AudioOutput wanted = Resolved(AudioOutput{});
    if (wanted.driver == AudioDriver::Device && Platform::OpensDevicesOffThread() && Platform::HasThreads()) {
        // The sound card opens on a worker while the first frames are made.
        ChooseAudioDriver(wanted);
        _backend = MakeOpeningAudioBackend(
            [wanted] {
                // This part is for the worker, so it uses its own copy of the settings and touches
                // no member of the system.
                AudioOpenAttempt attempt;
                attempt.backend = OpenChosenMixerBackend(wanted, attempt.error);
                return attempt;
            },
            [this, wanted](AudioOpenAttempt attempt) {
                // Settle's verdict is dropped here; only Open has a caller to report it to.
                bool asked = false;
                return Settle(wanted, std::move(attempt), asked);
            });
    } else {
        Open(AudioOutput{});
    }
    _updateSystem = _engine.AddSystem(FramePhase::Input, [this] { Update(); });
}

AudioSystem::~AudioSystem() {
    // The frame callback holds `this`, so it goes before the voices and back end it uses.
    _engine.RemoveSystem(_updateSystem);
    _voices.clear();
    _backend.reset();
}

AudioOutput AudioSystem::Resolved(AudioOutput output) const {
    if (output.driver == AudioDriver::Auto)
        output.driver = _engine.Headless() ? AudioDriver::Dummy : AudioDriver::Device;
    return output;
}

bool AudioSystem::Open(const AudioOutput& output) {
    // SDL_mixer is process-wide: the old output closes before the new one opens.
    _voices.clear();
    _backend.reset();
    const AudioOutput wanted = Resolved(output);
    AudioOpenAttempt attempt;
    if (wanted.driver != AudioDriver::None) attempt.backend = OpenMixerBackend(wanted, attempt.error);
    bool asked = false;
    _backend = Settle(wanted, std::move(attempt), asked);
    return asked;
}

std::unique_ptr<AudioBackend> AudioSystem::Settle(AudioOutput wanted, AudioOpenAttempt attempt, bool& asked) {
    asked = true;
    if (wanted.driver == AudioDriver::None) return KeepingTime();
    if (attempt.backend) return std::move(attempt.backend);
    asked = false;
    std::string error = attempt.error;
    if (wanted.driver == AudioDriver::Device) {
        Console::Warning("The sound device cannot open (" + error + "): playing on SDL's dummy driver");
        wanted.driver = AudioDriver::Dummy;
        // A failed retry overwrites `error`, so the line below then gives the dummy driver's
        // reason, the card's being in the warning above. `asked` stays false even when the retry
        // works.
        if (auto dummy = OpenMixerBackend(wanted, error)) return dummy;
    }
    const std::string line = "Audio output cannot open (" + error + "): sound is off";
    if (wanted.driver == AudioDriver::Disk)
        Console::Error(line);
    else
        Console::Warning(line);
    return KeepingTime();
}

std::unique_ptr<AudioBackend> AudioSystem::KeepingTime() {
    return MakeNullAudioBackend([this] { return _engine.UnscaledTime(); });
}

AudioSystem::VoiceId AudioSystem::Start(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (clip) _startObserver.CallIfLive(clip, loop);
    const AudioBackend::VoiceId played = _backend->Start(clip, loop, volume * MasterVolume());
    if (played == 0) return 0;
    const VoiceId voice = _nextVoice++;
    // Keeps the clamped volume without the listener's share: 0.8 under a listener at 0.5 plays at
    // 0.4, and returns to 0.8 when the listener goes to 1.
    _voices[voice] = {played, volume};
    return voice;
}

void AudioSystem::SetVolume(VoiceId voice, float volume) {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    it->second.volume = std::clamp(volume, 0.0f, 1.0f);
    _backend->SetVolume(it->second.backend, it->second.volume * MasterVolume());
}

void AudioSystem::Stop(VoiceId voice) {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    _backend->Stop(it->second.backend);
    _voices.erase(it);
}

bool AudioSystem::IsPlaying(VoiceId voice) {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return false;
    if (_backend->IsPlaying(it->second.backend)) return true;
    _voices.erase(it);
    return false;
}

void AudioSystem::AttachListener(AudioListener& listener) {
    if (_listener.Get() == &listener) return;
    if (_listener) {
        Console::Warning("A second audio listener (" + listener.Owner().Name() + ") is ignored: the one on " +
                         _listener->Owner().Name() + " hears");
        return;
    }
    _listener = &listener;
    ApplyMasterVolume();
}

void AudioSystem::DetachListener(AudioListener& listener) {
    if (_listener.Get() != &listener) return;
    // Cleared first, so that MasterVolume gives 1 and the voices return to their own volume.
    _listener = nullptr;
    ApplyMasterVolume();
}

float AudioSystem::MasterVolume() const {
    const AudioListener* listener = _listener.Get();
    return listener ? listener->Volume() : 1.0f;
}

void AudioSystem::ApplyMasterVolume() {
    const float master = MasterVolume();
    for (const auto& [id, voice] : _voices) _backend->SetVolume(voice.backend, voice.volume * master);
}

void AudioSystem::Update() {
    _backend->Update();
    // Runs after the back end has taken back what ended. Without this sweep, one-shots that nobody
    // stops or asks about would stay in the map.
    std::erase_if(_voices, [this](const auto& entry) { return !_backend->IsPlaying(entry.second.backend); });
}

}  // namespace Stage
