#pragma once
// AudioBackend: what the audio system plays through. A voice is one play of a clip on the output;
// the back end mixes it until it ends, is stopped, or the output closes. The real back end mixes
// with SDL_mixer (a sound card, SDL's dummy driver, or its disk driver for tests); the null one
// only keeps time, for when no output can be opened at all. All calls are main-thread only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Stage {

class AudioClip;

/// Where sound goes.
enum class AudioDriver {
    Auto,    // the sound card, or SDL's dummy driver when headless
    Device,  // the sound card (falls back to the dummy driver when it cannot open)
    Dummy,   // SDL's dummy driver: mixed in real time, heard by nobody
    Disk,    // SDL's disk driver: the mix is written to a file (raw signed 16-bit samples)
    None,    // no output: sources only keep their state
};

struct AudioOutput {
    AudioOutput() = default;
    explicit AudioOutput(AudioDriver kind) : driver(kind) {}

    AudioDriver driver = AudioDriver::Auto;
    /// Disk: the file the mixed samples go to (replaced on open).
    std::filesystem::path diskFile;
    /// Disk: milliseconds the driver waits after each chunk; below 0 it keeps real time. Small
    /// values make tests fast (1 ms runs about ten times faster than real time; 0 would spin).
    int diskDelayMs = -1;
    int frequency = 44100;
    int channels = 2;
    /// Frames per mixed chunk.
    int chunkFrames = 512;

    static AudioOutput Disk(std::filesystem::path file, int delayMs = 1) {
        AudioOutput out;
        out.driver = AudioDriver::Disk;
        out.diskFile = std::move(file);
        out.diskDelayMs = delayMs;
        return out;
    }
};

/// The format of the mixed output: signed 16-bit interleaved samples.
struct AudioFormat {
    int frequency = 0;
    int channels = 0;
    int chunkFrames = 0;
};

class AudioBackend {
public:
    using VoiceId = std::uint64_t;  // 0 is no voice

    virtual ~AudioBackend() = default;

    /// The SDL driver in use ("pulseaudio", "dummy", "disk", ...) or "none".
    virtual std::string DriverName() const = 0;
    virtual AudioFormat Format() const = 0;
    /// Makes the clip ready to play on this output; false (with the reason in `error`) when it
    /// cannot be decoded.
    virtual bool Prepare(AudioClip& clip, std::string& error) = 0;
    /// Starts a voice at `volume` (0..1); 0 (logged) when it cannot start. The voice keeps the
    /// clip alive while it plays.
    virtual VoiceId Start(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) = 0;
    /// Applies at once to what the voice mixes from now on.
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) = 0;
    /// Once per frame: takes back the outputs of voices that ended.
    virtual void Update() = 0;
    /// Voices still playing.
    virtual int PlayingVoices() = 0;
    /// Mixer channels allocated so far (they grow with the number of voices playing together).
    virtual int AllocatedChannels() const = 0;
    /// Frames mixed since the output opened: a position in what was heard (for the disk driver,
    /// frames written to the file after any leading silence).
    virtual std::uint64_t MixedFrames() const = 0;
};

/// The SDL_mixer back end for `output` (not None); null with `error` set when it cannot open.
std::unique_ptr<AudioBackend> OpenMixerBackend(const AudioOutput& output, std::string& error);
/// OpenMixerBackend in two halves, for opening on another thread: ChooseAudioDriver tells SDL
/// which driver to bring up (main thread: SDL's settings are not for other threads), then
/// OpenChosenMixerBackend opens it (any one thread, while nothing else starts or stops SDL parts).
void ChooseAudioDriver(const AudioOutput& output);
std::unique_ptr<AudioBackend> OpenChosenMixerBackend(const AudioOutput& output, std::string& error);
/// A back end without output. `now` gives the time (seconds) that voices are timed by.
std::unique_ptr<AudioBackend> MakeNullAudioBackend(std::function<double()> now);

}  // namespace Stage
