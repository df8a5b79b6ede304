// The SDL_mixer back end: one mixer channel per voice, channels added as more voices play
// together. SDL_mixer reports ended channels on its audio thread; they are queued there and taken
// back on the main thread.

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/internal/AudioBackend.h"
#include "engine/audio/internal/SoundServerLog.h"
#include "engine/core/Console.h"

namespace Stage {
namespace {

constexpr int kFirstChannelCount = 16;
// Past this many sounds at once the oldest one-shot sound gives way, as on a phone: without a
// cap, a run faster than real time (headless, flat out) would grow the mixer without end.
constexpr std::size_t kMostChannels = 64;

// The ended-channel callback is a plain function without user data, so its queue is file-wide.
// SDL_mixer itself is process-wide: one output is open at a time.
struct FinishedQueue {
    std::mutex lock;
    std::vector<int> channels;
    std::atomic<bool> filled{false};  // set after a push: the game thread locks only then
};

FinishedQueue& Finished() {
    static FinishedQueue queue;
    return queue;
}

void SDLCALL OnChannelFinished(int channel) {
    FinishedQueue& queue = Finished();
    {
        std::lock_guard guard(queue.lock);
        queue.channels.push_back(channel);
    }
    queue.filled.store(true, std::memory_order_release);
}

std::uint64_t NextGeneration() {
    static std::atomic<std::uint64_t> generation{0};
    return ++generation;
}

int ToMixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

class MixerAudioBackend final : public AudioBackend {
public:
    MixerAudioBackend(std::string driver, AudioFormat format)
        : _driver(std::move(driver)), _format(format), _generation(NextGeneration()) {
        _bytesPerFrame = static_cast<std::uint64_t>(format.channels) * 2;
        _slots.resize(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannelCount)));
        {
            std::lock_guard guard(Finished().lock);
            Finished().channels.clear();
        }
        Mix_ChannelFinished(&OnChannelFinished);
        Mix_SetPostMix(&CountMixed, this);
    }

    ~MixerAudioBackend() override {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_ChannelFinished(nullptr);
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        std::lock_guard guard(Finished().lock);
        Finished().channels.clear();
    }

    std::string DriverName() const override { return _driver; }
    AudioFormat Format() const override { return _format; }

    bool Prepare(AudioClip& clip, std::string& error) override {
        if (clip.Decoded(_generation)) return true;
        const auto& bytes = clip.Bytes();
        SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
        if (!chunk) {
            error = Mix_GetError();
            return false;
        }
        const double length =
            static_cast<double>(chunk->alen) /
            static_cast<double>(_bytesPerFrame * static_cast<std::uint64_t>(_format.frequency));
        clip.SetDecoded(
            _generation,
            std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); }), length);
        return true;
    }

    VoiceId Start(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) override {
        if (!clip) return 0;
        std::string error;
        if (!Prepare(*clip, error)) {
            Console::Error("Cannot play audio clip " + clip->ResourcePath() + ": " + error);
            return 0;
        }
        Drain();
        const int channel = FreeChannel();
        if (channel < 0) {
            Console::Error("Cannot play audio clip " + clip->ResourcePath() + ": no mixer channel is free");
            return 0;
        }
        // Channel volume is sticky in SDL_mixer: set it before every play.
        Mix_Volume(channel, ToMixerVolume(volume));
        auto* chunk = static_cast<Mix_Chunk*>(clip->Decoded(_generation));
        if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
            Console::Error("Cannot play audio clip " + clip->ResourcePath() + ": " + Mix_GetError());
            return 0;
        }
        const VoiceId voice = _nextVoice++;
        _slots[static_cast<std::size_t>(channel)] = {voice, clip, loop};
        _channelOf[voice] = channel;
        return voice;
    }

    void SetVolume(VoiceId voice, float volume) override {
        if (auto it = _channelOf.find(voice); it != _channelOf.end())
            Mix_Volume(it->second, ToMixerVolume(volume));
    }

    void Stop(VoiceId voice) override {
        auto it = _channelOf.find(voice);
        if (it == _channelOf.end()) return;
        Mix_HaltChannel(it->second);  // reports the channel as ended at once
        Drain();
    }

    bool IsPlaying(VoiceId voice) override {
        Drain();
        return _channelOf.contains(voice);
    }

    void Update() override { Drain(); }

    int PlayingVoices() override {
        Drain();
        return static_cast<int>(_channelOf.size());
    }

    int AllocatedChannels() const override { return static_cast<int>(_slots.size()); }

    std::uint64_t MixedFrames() const override { return _mixedBytes.load() / _bytesPerFrame; }

private:
    struct Slot {
        VoiceId voice = 0;
        std::shared_ptr<AudioClip> clip;
        bool loop = false;
    };

    // Audio thread: runs after every mixed chunk.
    static void SDLCALL CountMixed(void* self, Uint8* /*stream*/, int length) {
        static_cast<MixerAudioBackend*>(self)->_mixedBytes += static_cast<std::uint64_t>(length);
    }

    void Drain() {
        // Asked every frame for every voice: most times nothing ended, and no lock is taken.
        if (!Finished().filled.exchange(false, std::memory_order_acquire)) return;
        std::vector<int> ended;
        {
            std::lock_guard guard(Finished().lock);
            ended.swap(Finished().channels);
        }
        for (int channel : ended) {
            if (channel < 0 || static_cast<std::size_t>(channel) >= _slots.size()) continue;
            Slot& slot = _slots[static_cast<std::size_t>(channel)];
            if (slot.voice == 0) continue;
            _channelOf.erase(slot.voice);
            slot = {};
        }
    }

    int FreeChannel() {
        for (std::size_t i = 0; i < _slots.size(); ++i)
            if (_slots[i].voice == 0) return static_cast<int>(i);
        const std::size_t first = _slots.size();
        if (first >= kMostChannels) return TakeOldestChannel();
        const int grown = Mix_AllocateChannels(static_cast<int>(std::max<std::size_t>(first * 2, 1)));
        _slots.resize(static_cast<std::size_t>(std::max(grown, 0)));
        return _slots.size() > first ? static_cast<int>(first) : -1;
    }

    /// The channel of the oldest one-shot sound, stopped; -1 when every channel loops.
    int TakeOldestChannel() {
        int oldest = -1;
        for (std::size_t i = 0; i < _slots.size(); ++i)
            if (!_slots[i].loop &&
                (oldest < 0 || _slots[i].voice < _slots[static_cast<std::size_t>(oldest)].voice))
                oldest = static_cast<int>(i);
        if (oldest < 0) return -1;
        Mix_HaltChannel(oldest);  // reports the channel ended at once: the drain frees its slot
        Drain();
        return oldest;
    }

    std::string _driver;
    AudioFormat _format;
    std::uint64_t _generation;
    std::uint64_t _bytesPerFrame = 4;
    std::vector<Slot> _slots;  // by mixer channel
    std::map<VoiceId, int> _channelOf;
    VoiceId _nextVoice = 1;
    std::atomic<std::uint64_t> _mixedBytes{0};
};

const char* SdlDriverFor(AudioDriver driver) {
    switch (driver) {
        case AudioDriver::Dummy:
            return "dummy";
        case AudioDriver::Disk:
            return "disk";
        default:
            return nullptr;  // whatever SDL picks (SDL_AUDIODRIVER may name one)
    }
}

// Brings SDL's audio up on the driver chosen; false (with `error`) when it cannot.
bool InitAudioDriver(const char* wanted, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    const char* current = SDL_GetCurrentAudioDriver();
    if (wanted && (!current || std::strcmp(current, wanted) != 0) && SDL_AudioInit(wanted) != 0) {
        error = std::string("SDL audio driver '") + wanted + "': " + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

void ChooseAudioDriver(const AudioOutput& output) {
    QuietSoundServerLog();
    // Named first, so that SDL brings up only that driver: a headless run must not probe the
    // machine's sound servers (PulseAudio, JACK, ALSA) on its way to the dummy one. The
    // environment's SDL_AUDIODRIVER still wins, as SDL lets it.
    if (const char* wanted = SdlDriverFor(output.driver))
        SDL_SetHint(SDL_HINT_AUDIODRIVER, wanted);
    else
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

std::unique_ptr<AudioBackend> OpenMixerBackend(const AudioOutput& output, std::string& error) {
    ChooseAudioDriver(output);
    return OpenChosenMixerBackend(output, error);
}

std::unique_ptr<AudioBackend> OpenChosenMixerBackend(const AudioOutput& output, std::string& error) {
    if (!InitAudioDriver(SdlDriverFor(output.driver), error)) return nullptr;
    std::string device;
    if (output.driver == AudioDriver::Disk) {
        // The disk driver reads its pace from the environment when the device opens.
        if (output.diskDelayMs >= 0)
            ::setenv("SDL_DISKAUDIODELAY", std::to_string(output.diskDelayMs).c_str(), 1);
        else
            ::unsetenv("SDL_DISKAUDIODELAY");
        device = output.diskFile.string();
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        Console::Warning(std::string("SDL_mixer has no Ogg decoder: ") + Mix_GetError());
    // No changes allowed: SDL converts to the device, and the mix keeps the format asked for.
    if (Mix_OpenAudioDevice(output.frequency, AUDIO_S16SYS, output.channels, output.chunkFrames,
                            device.empty() ? nullptr : device.c_str(), 0) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    const char* driver = SDL_GetCurrentAudioDriver();
    return std::make_unique<MixerAudioBackend>(driver ? driver : "unknown",
                                               AudioFormat{frequency, channels, output.chunkFrames});
}

}  // namespace Stage
