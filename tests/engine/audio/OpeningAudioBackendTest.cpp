// The output that opens on a worker: what is asked before it is open reaches it afterwards.

#include <gtest/gtest.h>

#include <future>
#include <map>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/internal/OpeningAudioBackend.h"

namespace Stage {
namespace {

/// A back end that writes down what it is asked.
struct Calls {
    std::vector<std::string> prepared;
    std::vector<std::tuple<std::string, bool, float>> started;
    // The latest volume of each voice. Its keys also serve as the set of started voices; Stop
    // leaves them in, so IsPlaying and PlayingVoices still count a stopped voice.
    std::map<AudioBackend::VoiceId, float> volumes;
    // These are the ids this back end gave out itself, from 100 up, not the ones the opening back
    // end returned to the test.
    std::vector<AudioBackend::VoiceId> stopped;
    std::thread::id destroyedOn;
};

// It holds only a reference to its Calls, and even the destructor writes there, so the Calls must
// outlive it.
class RecordingBackend final : public AudioBackend {
public:
    explicit RecordingBackend(Calls& calls) : _calls(calls) {}
    ~RecordingBackend() override { _calls.destroyedOn = std::this_thread::get_id(); }
    std::string DriverName() const override { return "recording"; }
    AudioFormat Format() const override { return {44100, 2, 512}; }
    bool Prepare(AudioClip& clip, std::string&) override {
        _calls.prepared.push_back(clip.ResourcePath());
        return true;
    }
    // Ids start at 100, so the first voice is 100 and the second 101, which lets a test see which
    // voice a forwarded call reached.
    VoiceId Start(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) override {
        _calls.started.emplace_back(clip->ResourcePath(), loop, volume);
        _calls.volumes[_next] = volume;
        return _next++;
    }
    void SetVolume(VoiceId voice, float volume) override { _calls.volumes[voice] = volume; }
    void Stop(VoiceId voice) override { _calls.stopped.push_back(voice); }
    bool IsPlaying(VoiceId voice) override { return _calls.volumes.contains(voice); }
    void Update() override {}
    int PlayingVoices() override { return static_cast<int>(_calls.volumes.size()); }
    int AllocatedChannels() const override { return 8; }
    // A fixed 1 can be told from the 0 that is reported while the output is still opening.
    std::uint64_t MixedFrames() const override { return 1; }

private:
    Calls& _calls;
    VoiceId _next = 100;
};

std::shared_ptr<AudioClip> Clip(const std::string& name) {
    return std::make_shared<AudioClip>(name, std::vector<std::uint8_t>{}, 44100, 1, 1.0);
}

// Holds the worker back until the test calls Open(). The order of the members matters: they are
// destroyed from last to first, so the back end goes before the calls it writes to.
struct Opening {
    Calls calls;
    std::promise<void> release;
    std::unique_ptr<AudioBackend> backend;
    std::string finishedWith;

    Opening() {
        // A shared future can be copied into the opener, so the worker waits on its own handle and
        // not on the release member, which Open() replaces.
        auto released = release.get_future().share();
        backend = MakeOpeningAudioBackend(
            [this, released] {
                released.wait();
                return AudioOpenAttempt{std::make_unique<RecordingBackend>(calls), ""};
            },
            [this](AudioOpenAttempt attempt) {
                // The result is noted before the back end is moved out, since afterwards the
                // pointer would be null.
                finishedWith = attempt.backend ? "output" : attempt.error;
                return std::move(attempt.backend);
            });
    }
    ~Opening() {
        release.set_value();  // harmless after Open(): a promise is kept once
    }
    void Open() {
        release.set_value();
        // A fresh promise takes the place of the kept one, because the destructor calls set_value
        // again and a second call on the same promise throws.
        release = {};
    }
};

TEST(OpeningAudioBackendTest, WhatIsAskedWhileOpeningReachesTheOutputTheFrameAfter) {
    Opening opening;
    AudioBackend& audio = *opening.backend;
    // Each clip has its own case: music is prepared and started, tap is started without being
    // prepared, gone is prepared and then released, and win is only prepared.
    auto music = Clip("Sounds/music"), tap = Clip("Sounds/tap"), gone = Clip("Sounds/gone"),
         win = Clip("Sounds/win");
    std::string error;
    EXPECT_TRUE(audio.Prepare(*music, error));
    EXPECT_TRUE(audio.Prepare(*gone, error));
    EXPECT_TRUE(audio.Prepare(*win, error));
    gone.reset();  // unloaded before the output opened: never prepared

    const auto loop = audio.Start(music, true, 0.5f);
    const auto oneShot = audio.Start(tap, false, 1.0f);
    const auto stopped = audio.Start(tap, false, 1.0f);
    ASSERT_NE(loop, 0u);
    EXPECT_NE(loop, oneShot);
    audio.SetVolume(loop, 0.25f);
    audio.Stop(stopped);
    audio.Update();  // still opening: nothing reaches anything yet
    EXPECT_TRUE(audio.IsPlaying(loop));
    EXPECT_FALSE(audio.IsPlaying(stopped));
    // The loop and the one-shot count as playing although no output exists yet; the stopped one no
    // longer does.
    EXPECT_EQ(audio.PlayingVoices(), 2);
    EXPECT_EQ(audio.MixedFrames(), 0u);
    EXPECT_TRUE(opening.calls.started.empty());

    opening.Open();
    EXPECT_EQ(audio.DriverName(), "recording");  // waits for the worker, then takes over
    EXPECT_EQ(opening.finishedWith, "output");
    ASSERT_EQ(opening.calls.started.size(), 2u);
    // The loop starts at 0.25, the volume set last, not the 0.5 it was asked for with. The voice
    // stopped while opening is never started.
    EXPECT_EQ(opening.calls.started[0], std::make_tuple(std::string("Sounds/music"), true, 0.25f));
    EXPECT_EQ(opening.calls.started[1], std::make_tuple(std::string("Sounds/tap"), false, 1.0f));
    // The clips kept are prepared one a frame, so no frame decodes every sound at once.
    EXPECT_TRUE(opening.calls.prepared.empty());
    audio.Update();
    EXPECT_EQ(opening.calls.prepared, std::vector<std::string>{"Sounds/music"});
    // The released clip between music and win uses up no frame: win follows in the very next
    // update.
    audio.Update();
    EXPECT_EQ(opening.calls.prepared, (std::vector<std::string>{"Sounds/music", "Sounds/win"}));
    audio.Update();
    EXPECT_EQ(opening.calls.prepared.size(), 2u);

    // From now on every call goes through, under the ids handed out before.
    audio.SetVolume(loop, 0.75f);
    // The test passes the id it got while opening, and the call arrives under the output's own id,
    // 100 for the loop and 101 for the one-shot.
    EXPECT_EQ(opening.calls.volumes[100], 0.75f);
    audio.Stop(oneShot);
    EXPECT_EQ(opening.calls.stopped, std::vector<AudioBackend::VoiceId>{101});
    EXPECT_FALSE(audio.IsPlaying(stopped));
    EXPECT_EQ(audio.MixedFrames(), 1u);
}

// The delay lets the query arrive while the output is normally still opening. DriverName has to
// block until then, with no Update needed to bring the output in.
TEST(OpeningAudioBackendTest, QueriesOfTheOutputWaitForIt) {
    Opening opening;
    std::thread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        opening.Open();
    });
    EXPECT_EQ(opening.backend->DriverName(), "recording");
    EXPECT_EQ(opening.backend->Format().frequency, 44100);
    opener.join();
}

// Only the back end is reset, not the Opening around it, so the calls can still be read
// afterwards. The reset blocks until the other thread lets the worker go; the output is then
// destroyed on the test's thread, and the queued start is dropped.
TEST(OpeningAudioBackendTest, EndingWhileOpeningWaitsAndClosesTheOutputOnItsOwnThread) {
    auto opening = std::make_unique<Opening>();
    Calls* calls = &opening->calls;
    std::thread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        opening->Open();
    });
    opening->backend->Start(Clip("Sounds/music"), true, 1.0f);
    opening->backend.reset();
    opener.join();
    EXPECT_EQ(calls->destroyedOn, std::this_thread::get_id());
    EXPECT_TRUE(calls->started.empty());
}

TEST(OpeningAudioBackendTest, AFailedOpenIsSettledByTheFinisher) {
    // Declared before the back end so that it is destroyed after it; the recorder's destructor
    // still writes here.
    Calls fallback;
    auto backend = MakeOpeningAudioBackend(
        [] {
            return AudioOpenAttempt{nullptr, "no card"};
        },
        [&fallback](AudioOpenAttempt attempt) -> std::unique_ptr<AudioBackend> {
            EXPECT_EQ(attempt.error, "no card");
            return std::make_unique<RecordingBackend>(fallback);
        });
    // The voice is asked for without knowing how the opening ended. Its id stays valid on the
    // replacement, which receives the start exactly once.
    const auto voice = backend->Start(Clip("Sounds/tap"), false, 1.0f);
    EXPECT_EQ(backend->DriverName(), "recording");
    EXPECT_TRUE(backend->IsPlaying(voice));
    EXPECT_EQ(fallback.started.size(), 1u);
}

}  // namespace
}  // namespace Stage
