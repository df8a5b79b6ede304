#pragma once
// SSoundManager: plays every sound through three sources on one persistent object: overlapping
// one-shots, one looping effect, background music. The global sound switch works by volume: while
// it is off the sources go on playing, silently. Every operation is static and reaches the one
// instance through Instance(), which creates the manager on first use.

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "framework/singleton/StageSingleton.h"

namespace Stage {
class AudioClip;
}

namespace TrellEngine {

class SSoundManager : public StageSingleton<SSoundManager> {
public:
    /// A null pointer is the empty clip.
    using Clip = std::shared_ptr<Stage::AudioClip>;

    /// The manager's sources, made by its set-up (null once its object is gone).
    Stage::AudioSource* BgAudioSource() const { return _bgAudioSource.Get(); }
    Stage::AudioSource* LoopAudioSourc() const { return _loopAudioSourc.Get(); }
    Stage::AudioSource* OnceAudioSource() const { return _onceAudioSource.Get(); }

    /// Plays `clip` once on the one-shot source, scaled by `volume`, on top of what it plays.
    /// An empty clip plays nothing. Returns the one-shot source.
    static Stage::AudioSource* PlayOnce(const Clip& clip, float volume = 1.0f);
    /// Makes `clip` the looping effect and starts it from its beginning (an empty clip: nothing).
    static Stage::AudioSource* PlayLoop(const Clip& clip);
    /// Makes `clip` (also an empty one) the background music and starts it.
    static Stage::AudioSource* PlayBgSound(const Clip& clip);
    static void StopBgSound();
    static void StopLoopSound();
    /// The sound switch: all three sources at volume 1 when on, else 0.
    static void AllSoundActive(bool state);

protected:
    void OnSetUp() override;

private:
    Stage::Ref<Stage::AudioSource> _bgAudioSource;
    Stage::Ref<Stage::AudioSource> _loopAudioSourc;
    Stage::Ref<Stage::AudioSource> _onceAudioSource;
};

}  // namespace TrellEngine
