#pragma once
// AudioSource: plays clips on its object. Play() plays its clip from the start (once or looping);
// PlayOneShot() plays any clip once on top of what the source already plays. The source's volume
// and mute apply at once to every play it has going, one-shots included. Disabling the source or
// its object stops it.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace Stage {

class AudioClip;
class AudioSystem;

class AudioSource : public Component {
public:
    /// The clip Play() plays; shared with whoever loaded it. Another clip ends the play of the old
    /// one (one-shots go on).
    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<AudioClip> clip);
    /// Whether Play() loops; takes effect at the next Play().
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float Volume() const { return _volume; }
    /// 0..1 (clamped).
    void SetVolume(float volume);
    bool Mute() const { return _mute; }
    void SetMute(bool mute);
    /// Plays the clip when the source is enabled (templates set it with the clip).
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    /// Plays the clip from its start, ending the source's previous Play() (not its one-shots).
    /// Nothing without a clip; refused (warning) while the source is disabled.
    void Play();
    /// Plays `clip` once at the source's volume times `volumeScale`, overlapping everything else
    /// the source plays. Nothing for a null clip.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
    /// Ends every play of the source, one-shots included.
    void Stop();
    /// Whether any play of the source (its clip or a one-shot) is still going.
    bool IsPlaying();
    /// How many plays of the source are going.
    int PlayingCount();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTearDown() override;

private:
    using VoiceId = std::uint64_t;  // the audio module's voice id; 0 is no voice
    struct Voice {
        VoiceId id;
        float scale;
    };
    bool CanPlay();
    float EffectiveVolume(float scale) const;
    void ApplyVolume();
    void Prune();
    void StopMain();
    /// The audio module, made on first use; FindSystem() does not make it.
    static AudioSystem* System();
    static AudioSystem* FindSystem();

    std::shared_ptr<AudioClip> _clip;
    bool _loop = false;
    float _volume = 1.0f;
    bool _mute = false;
    bool _playOnAwake = true;
    VoiceId _main = 0;
    std::vector<Voice> _voices;  // every play going, the main one included
};

}  // namespace Stage
