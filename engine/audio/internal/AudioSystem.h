#pragma once
// AudioSystem: the engine's audio module (engine.Module<AudioSystem>()). It owns the output the
// sources play through and the listener's global volume. Made on first use, it opens the sound
// card (on a worker thread, so the first frames need not wait for it; see OpeningAudioBackend.h),
// or SDL's dummy driver when the engine is headless; tests may reopen it on the disk driver
// to read back what was mixed. It closes its output with the engine. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/internal/AudioBackend.h"
#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace Stage {

class AudioClip;
class AudioListener;
struct AudioOpenAttempt;

class AudioSystem : public EngineModule {
public:
    using VoiceId = std::uint64_t;  // 0 is no voice

    explicit AudioSystem(Engine& engine);
    ~AudioSystem() override;

    /// Closes the current output (everything playing ends) and opens `output`. A sound card that
    /// cannot open falls back to the dummy driver (warning); an output that cannot open at all
    /// leaves sources keeping state only (warning; an error for a disk file asked for). True when
    /// the output asked for is the one in use.
    bool Open(const AudioOutput& output);
    /// "disk", "dummy", a sound card's driver, or "none".
    std::string DriverName() const { return _backend->DriverName(); }
    AudioFormat Format() const { return _backend->Format(); }
    /// Frames mixed since the output opened (0 without output); see AudioBackend::MixedFrames.
    std::uint64_t MixedFrames() const { return _backend->MixedFrames(); }
    int AllocatedChannels() const { return _backend->AllocatedChannels(); }
    int PlayingVoices() { return _backend->PlayingVoices(); }

    /// Decodes `clip` for the current output; false with the reason in `error`.
    bool Prepare(AudioClip& clip, std::string& error) { return _backend->Prepare(clip, error); }
    /// Starts a play of `clip` at `volume` (0..1, before the listener's volume); 0 when nothing
    /// started (a null clip, or logged).
    VoiceId Start(const std::shared_ptr<AudioClip>& clip, bool loop, float volume);
    /// Called with every clip a play starts with (one-shots included), before it is mixed: lets
    /// tools and tests see what is heard. Empty to remove.
    using StartObserver = Delegate<const std::shared_ptr<AudioClip>&, bool>;  // clip, loop
    void SetStartObserver(StartObserver observer) { _startObserver = std::move(observer); }
    /// Changes a voice's volume at once.
    void SetVolume(VoiceId voice, float volume);
    void Stop(VoiceId voice);
    /// False for voices of an output that was closed since.
    bool IsPlaying(VoiceId voice);

    /// The listener whose volume scales everything; the first one enabled. A second enabled
    /// listener is refused with a warning. Without a listener sound plays at full volume.
    void AttachListener(AudioListener& listener);
    void DetachListener(AudioListener& listener);
    AudioListener* Listener() const { return _listener.Get(); }
    /// The listener's volume (1 without one); re-applied to every voice when it changes.
    float MasterVolume() const;
    void ApplyMasterVolume();

private:
    void Update();
    /// `output` with Auto made concrete for this engine.
    AudioOutput Resolved(AudioOutput output) const;
    /// The back end to use after opening `wanted` gave `attempt`: falls back (and logs) as Open
    /// says; `asked` tells whether it is the output asked for.
    std::unique_ptr<AudioBackend> Settle(AudioOutput wanted, AudioOpenAttempt attempt, bool& asked);
    /// No output: voices only keep time.
    std::unique_ptr<AudioBackend> KeepingTime();

    Engine& _engine;
    std::unique_ptr<AudioBackend> _backend;
    StartObserver _startObserver;
    struct Voice {
        AudioBackend::VoiceId backend;
        float volume;  // what the voice asked for, before the listener's volume
    };
    // Ids are the system's own, never reused, so a source holding a voice of a closed output
    // cannot reach a voice of the next one.
    std::map<VoiceId, Voice> _voices;
    VoiceId _nextVoice = 1;
    Ref<AudioListener> _listener;
    Engine::SystemId _updateSystem = 0;
};

}  // namespace Stage
