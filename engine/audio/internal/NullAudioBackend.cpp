// The back end without output: voices only keep time, so sources report what they would play.

#include <limits>
#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/internal/AudioBackend.h"

namespace Stage {
namespace {

class NullAudioBackend final : public AudioBackend {
public:
    explicit NullAudioBackend(std::function<double()> now) : _now(std::move(now)) {}

    // The name is fixed and, like the default format and zero mixer counts, does not depend on
    // what is playing.
    std::string DriverName() const override { return "none"; }
    AudioFormat Format() const override { return {}; }
    bool Prepare(AudioClip& /*clip*/, std::string& /*error*/) override { return true; }

    VoiceId Start(const std::shared_ptr<AudioClip>& clip, bool loop, float /*volume*/) override {
        if (!clip) return 0;
        // A one-shot started when the clock reads 10.0 with a clip of length 2.5 ends at 12.5. A
        // loop ends at infinity, so it stays until Stop erases it.
        const double end = loop ? std::numeric_limits<double>::infinity() : _now() + clip->Length();
        const VoiceId voice = _nextVoice++;
        _ends[voice] = end;
        return voice;
    }

    void SetVolume(VoiceId /*voice*/, float /*volume*/) override {}
    void Stop(VoiceId voice) override { _ends.erase(voice); }

    bool IsPlaying(VoiceId voice) override {
        // Ended voices go first, so the answer holds for the clock now, not for the last Update.
        Update();
        return _ends.contains(voice);
    }

    void Update() override {
        const double now = _now();
        // The end itself counts as over: a voice ending at 12.5 is gone when the clock reads 12.5.
        std::erase_if(_ends, [now](const auto& entry) { return entry.second <= now; });
    }

    int PlayingVoices() override {
        Update();
        return static_cast<int>(_ends.size());
    }

    int AllocatedChannels() const override { return 0; }
    std::uint64_t MixedFrames() const override { return 0; }

private:
    // Must use the same unit as AudioClip::Length, since the two are added.
    std::function<double()> _now;
    std::map<VoiceId, double> _ends;
    // Starts at 1 because Start returns 0 for no voice.
    VoiceId _nextVoice = 1;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeNullAudioBackend(std::function<double()> now) {
    return std::make_unique<NullAudioBackend>(std::move(now));
}

}  // namespace Stage
