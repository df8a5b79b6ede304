#include "engine/audio/internal/OpeningAudioBackend.h"

#include <chrono>
#include <future>
#include <map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Console.h"
#include "engine/core/Object.h"

namespace Stage {
namespace {

class OpeningAudioBackend final : public AudioBackend {
public:
    OpeningAudioBackend(std::function<AudioOpenAttempt()> open,
                        std::function<std::unique_ptr<AudioBackend>(AudioOpenAttempt)> finish)
        : _attempt(std::async(std::launch::async, std::move(open))), _finish(std::move(finish)) {}

    ~OpeningAudioBackend() override {
        // The worker holds nothing of ours; a back end it opened closes here, on this thread.
        if (_attempt.valid()) _attempt.get();
    }

    std::string DriverName() const override { return Opened().DriverName(); }
    AudioFormat Format() const override { return Opened().Format(); }

    bool Prepare(AudioClip& clip, std::string& error) override {
        if (TakeOverIfOpen()) return _output->Prepare(clip, error);
        // True here means only that the clip was kept. A decoding failure comes later, as an error
        // logged by TakeOver.
        _toPrepare.emplace_back(&clip);
        return true;
    }

    VoiceId Start(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) override {
        if (!clip) return 0;
        const VoiceId voice = _nextVoice++;
        // The switch is tried before this voice is stored, so TakeOver cannot start it a second
        // time.
        if (TakeOverIfOpen()) {
            const VoiceId started = _output->Start(clip, loop, volume);
            if (started == 0) return 0;
            _started[voice] = started;
        } else {
            _waiting[voice] = {clip, loop, volume};
        }
        return voice;
    }

    void SetVolume(VoiceId voice, float volume) override {
        // The new volume replaces the one given to Start, and TakeOver starts the voice with it.
        // An id found in neither map is ignored.
        if (auto it = _waiting.find(voice); it != _waiting.end()) it->second.volume = volume;
        if (auto it = _started.find(voice); it != _started.end()) _output->SetVolume(it->second, volume);
    }

    void Stop(VoiceId voice) override {
        // Erasing a waiting voice is enough to keep it from ever sounding.
        _waiting.erase(voice);
        if (auto it = _started.find(voice); it != _started.end()) {
            _output->Stop(it->second);
            _started.erase(it);
        }
    }

    bool IsPlaying(VoiceId voice) override {
        // A voice still waiting counts as playing, so callers do not take the silence for its end.
        if (_waiting.contains(voice)) return true;
        auto it = _started.find(voice);
        if (it == _started.end()) return false;
        if (_output->IsPlaying(it->second)) return true;
        // The output has finished with this voice; without the entry, later Stop and SetVolume
        // calls on the id do nothing.
        _started.erase(it);
        return false;
    }

    void Update() override {
        if (!TakeOverIfOpen()) return;
        PrepareOneKept();
        _output->Update();
    }

    int PlayingVoices() override {
        // Unlike Update, this never triggers the switch; until then it counts the voices waiting.
        return _output ? _output->PlayingVoices() : static_cast<int>(_waiting.size());
    }
    int AllocatedChannels() const override { return _output ? _output->AllocatedChannels() : 0; }
    std::uint64_t MixedFrames() const override { return _output ? _output->MixedFrames() : 0; }

private:
    struct WaitingVoice {
        std::shared_ptr<AudioClip> clip;
        bool loop;
        float volume;
    };

    /// True once the output is open and what was asked meanwhile went to it.
    bool TakeOverIfOpen() {
        // Must come before the poll: after the switch the future is spent and may not be waited
        // on.
        if (_output) return true;
        if (_attempt.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        TakeOver();
        return true;
    }

    AudioBackend& Opened() const {
        // Waiting for the output changes nothing a caller can see: what was asked meanwhile
        // goes to it as it would have a frame later.
        if (!_output) const_cast<OpeningAudioBackend*>(this)->TakeOver();
        return *_output;
    }

    /// Decodes the next clip kept while the output opened: one a frame, so the first frames are
    /// not held up by every sound of the game at once (a clip played before its turn is decoded
    /// as it starts).
    void PrepareOneKept() {
        while (!_toPrepare.empty()) {
            const Ref<AudioClip> clip = _toPrepare.front();
            _toPrepare.erase(_toPrepare.begin());
            if (!clip) continue;  // unloaded meanwhile
            std::string error;
            if (!_output->Prepare(*clip, error))
                Console::Error("Audio clip " + clip->ResourcePath() + " cannot be decoded: " + error);
            return;
        }
    }

    void TakeOver() {
        _output = _finish(_attempt.get());
        for (auto& [voice, waiting] : _waiting)
            if (const VoiceId started = _output->Start(waiting.clip, waiting.loop, waiting.volume))
                _started[voice] = started;
        _waiting.clear();
    }

    std::future<AudioOpenAttempt> _attempt;
    std::function<std::unique_ptr<AudioBackend>(AudioOpenAttempt)> _finish;
    std::unique_ptr<AudioBackend> _output;
    std::vector<Ref<AudioClip>> _toPrepare;
    std::map<VoiceId, WaitingVoice> _waiting;
    std::map<VoiceId, VoiceId> _started;  // our voice -> the output's
    VoiceId _nextVoice = 1;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeOpeningAudioBackend(
    std::function<AudioOpenAttempt()> open,
    std::function<std::unique_ptr<AudioBackend>(AudioOpenAttempt)> finish) {
    return std::make_unique<OpeningAudioBackend>(std::move(open), std::move(finish));
}

}  // namespace Stage
