// What the mixer really writes, read back from SDL's disk driver.

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "tests/engine/audio/AudioTestKit.h"

namespace Stage::AudioTest {
namespace {

// Plays square waves of known level through audio sources and checks the loudness of what was
// mixed. The tests let sound run with Mix, take positions in the output with Mark, and call Finish
// before they ask for a peak, so ranges are noted during the run and measured at its end. Levels
// of sounds heard together add up, which lets one number show which of them were audible. Members
// are built in the order written, so the world stands before the capture that takes it.
class AudioMixTest : public ::testing::Test {
protected:
    TestWorld world;
    DiskCapture capture{world};
    SceneObject* object = SceneObject::Create("Speaker");
    AudioSource* source = object->AddComponent<AudioSource>();
};

TEST_F(AudioMixTest, VolumeMuteAndListenerApplyAtOnceToEveryPlayOneShotsIncluded) {
    auto* listener = object->AddComponent<AudioListener>();
    // The one-shot has twice the frequency, so one of its full cycles fits into each half cycle of
    // this clip. The peaks therefore meet at any offset and add up: 0.2 + 0.1 = 0.3.
    source->SetClip(SquareClip("long", 10.0, 441, 0.2f));
    source->Play();
    source->PlayOneShot(SquareClip("shot", 10.0, 882, 0.4f), 0.25f);  // heard at 0.1
    ASSERT_EQ(source->PlayingCount(), 2);

    struct Phase {
        const char* what;
        std::function<void()> change;
        float level;
    };
    // The changes build on each other: 0.3 * 0.5 = 0.15, then 0.15 * 0.5 = 0.075. Unmuting returns
    // to 0.075, so muting leaves both volumes as they were.
    const std::vector<Phase> phases = {
        {"both at full volume", [] {}, 0.3f},
        {"source volume 0.5", [&] { source->SetVolume(0.5f); }, 0.15f},
        {"listener volume 0.5", [&] { listener->SetVolume(0.5f); }, 0.075f},
        {"muted", [&] { source->SetMute(true); }, 0.0f},
        {"unmuted", [&] { source->SetMute(false); }, 0.075f},
    };
    std::vector<std::pair<std::uint64_t, std::uint64_t>> spans;
    for (const Phase& phase : phases) {
        phase.change();
        // The slack skips output that may still carry the old level; without it a quieter phase
        // could show the peak of the louder one before.
        const std::uint64_t from = capture.Mark() + capture.Slack();
        capture.Mix(0.15);
        spans.emplace_back(from, capture.Mark());
    }
    EXPECT_TRUE(source->IsPlaying());
    capture.Finish();
    for (std::size_t i = 0; i < phases.size(); ++i)
        EXPECT_NEAR(capture.Peak(spans[i].first, spans[i].second), phases[i].level, kLevelTolerance)
            << phases[i].what;
}

TEST_F(AudioMixTest, StopEndsThePlayAndItsOneShots) {
    source->SetClip(SquareClip("long", 10.0, 441, 0.2f));
    source->Play();
    source->PlayOneShot(SquareClip("shot", 10.0, 882, 0.1f));
    capture.Mix(0.1);
    const std::uint64_t heard = capture.Mark();
    source->Stop();
    const std::uint64_t stopped = capture.Mark() + capture.Slack();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(capture.System().PlayingVoices(), 0);
    capture.Mix(0.2);
    capture.Finish();
    EXPECT_NEAR(capture.Peak(0, heard), 0.3f, kLevelTolerance);
    EXPECT_EQ(capture.PeakFrom(stopped), 0.0f);
}

TEST_F(AudioMixTest, LoopingClipRestartsAndAOnceClipEnds) {
    source->SetClip(SquareClip("blip", 0.05, 441, 0.2f));
    source->SetLoop(true);
    source->Play();
    auto* once = object->AddComponent<AudioSource>();
    once->SetClip(SquareClip("once", 0.05, 882, 0.1f));
    once->Play();
    capture.Mix(0.5);
    world.Step(2);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_EQ(capture.System().PlayingVoices(), 1);
    const std::uint64_t late = capture.Mark();
    capture.Mix(0.1);
    capture.Finish();
    // Long after both ends of the clip, only the loop is heard, at its own level.
    EXPECT_NEAR(capture.PeakFrom(late), 0.2f, kLevelTolerance);
}

TEST_F(AudioMixTest, PlayStartsTheClipAgainFromItsBeginning) {
    // A clip loud for its first 0.1 s, silent after: a restart is heard again.
    std::vector<std::uint8_t> wav = SquareWav(1.0, 441, 0.2f);
    // Skips the 44 header bytes, then kRate / 10 frames of 2 bytes each, which is 0.1 s, and
    // zeroes the rest.
    std::fill(wav.begin() + 44 + kRate / 10 * 2, wav.end(), std::uint8_t{0});
    source->SetClip(AudioClip::FromBytes("Test/front", wav));
    source->Play();
    capture.Mix(0.3);
    const std::uint64_t restart = capture.Mark();
    source->Play();
    EXPECT_EQ(source->PlayingCount(), 1);
    capture.Mix(0.15);
    capture.Finish();
    // The 0.1 s before the restart is already silent, so the peak measured after it has to come
    // from the second play.
    EXPECT_EQ(capture.Peak(restart - capture.Frames(0.1), restart), 0.0f);
    EXPECT_NEAR(capture.PeakFrom(restart), 0.2f, kLevelTolerance);
}

TEST_F(AudioMixTest, ChannelsGrowWithOverlappingPlaysAndAreReused) {
    // A steady level for a second (ten times that at the disk driver's pace, so slow machines start
    // all forty while the first still plays): plays started a chunk apart still add up.
    auto clip = SquareClip("hum", 1.0, 0.5, 0.01f);
    for (int i = 0; i < 40; ++i) source->PlayOneShot(clip);
    EXPECT_EQ(source->PlayingCount(), 40);
    const int grown = capture.System().AllocatedChannels();
    EXPECT_GE(grown, 40);
    capture.Mix(1.2);
    EXPECT_EQ(source->PlayingCount(), 0);
    for (int i = 0; i < 40; ++i) source->PlayOneShot(clip);
    // The first forty have ended, so their channels are free and the second batch needs no new
    // ones.
    EXPECT_EQ(capture.System().AllocatedChannels(), grown);
    capture.Finish();
    // Forty overlapping plays of one clip sum up.
    EXPECT_NEAR(capture.PeakFrom(0), 0.4f, 0.01f);
}

TEST_F(AudioMixTest, PastSixtyFourSoundsTheOldestOneShotGivesWayAndLoopsPlayOn) {
    source->SetClip(SquareClip("hum", 10.0, 0.5, 0.01f));
    source->SetLoop(true);
    source->Play();
    auto* shots = object->AddComponent<AudioSource>();
    auto clip = SquareClip("shot", 10.0, 0.5, 0.01f);
    // With the loop this asks for 81 sounds. At 64 channels, 17 one-shots have to go, which leaves
    // 63 of the 80.
    for (int i = 0; i < 80; ++i) shots->PlayOneShot(clip);
    EXPECT_EQ(capture.System().AllocatedChannels(), 64);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(shots->PlayingCount(), 63);  // the newest 63 beside the loop
    EXPECT_EQ(capture.System().PlayingVoices(), 64);
    capture.Finish();
}

}  // namespace
}  // namespace Stage::AudioTest
