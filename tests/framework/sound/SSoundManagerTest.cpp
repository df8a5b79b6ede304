/*
 * Checks a sound manager that drives three audio sources on one persistent object: two that loop,
 * for background music and for repeated sounds, and one for one-shots. The static play calls
 * return the source they used, and the tests inspect it. The first tests look at the state of the
 * sources, while the fixture further down captures the mixed output and compares peak levels over
 * ranges of frames. A TestWorld has to exist before the first call, and Finish has to come before
 * a peak is read. The sound switch is a volume of 1 or 0 on all three sources, so playback goes on
 * while it is off.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/SceneObject.h"
#include "framework/sound/SSoundManager.h"
#include "tests/engine/audio/AudioTestKit.h"

namespace TrellEngine {
namespace {

using Stage::AudioSource;
using namespace Stage::AudioTest;

TEST(SSoundManagerTest, SetUpMakesTheListenerAndThreeSourcesOnOnePersistentObject) {
    Stage::TestWorld world;
    SSoundManager* manager = SSoundManager::Instance();
    EXPECT_EQ(manager->Owner().Name(), "[SSoundManager]");
    EXPECT_EQ(world.LinesContaining("SSoundManager Awake...").size(), 1u);
    EXPECT_EQ(SSoundManager::Instance(), manager);
    EXPECT_NE(manager->Owner().Get<Stage::AudioListener>(), nullptr);
    const auto sources = manager->Owner().GetAll<AudioSource>();
    // The sources are told apart by their order on the object, and the indexing below needs all
    // three to be there.
    ASSERT_EQ(sources.size(), 3u);
    EXPECT_EQ(sources[0], manager->BgAudioSource());
    EXPECT_EQ(sources[1], manager->LoopAudioSourc());
    EXPECT_EQ(sources[2], manager->OnceAudioSource());
    EXPECT_TRUE(manager->BgAudioSource()->Loop());
    EXPECT_TRUE(manager->LoopAudioSourc()->Loop());
    EXPECT_FALSE(manager->OnceAudioSource()->Loop());
    for (AudioSource* source : sources) EXPECT_EQ(source->Clip(), nullptr);
}

// A null clip is accepted by each play call. The source still comes back, so a caller can use the
// result without checking the clip first.
TEST(SSoundManagerTest, EmptyClipsPlayNothingAndEachCallReturnsItsSource) {
    Stage::TestWorld world;
    SSoundManager* manager = SSoundManager::Instance();
    EXPECT_EQ(SSoundManager::PlayOnce(nullptr), manager->OnceAudioSource());
    EXPECT_EQ(SSoundManager::PlayOnce(nullptr, 0.5f), manager->OnceAudioSource());
    EXPECT_EQ(SSoundManager::PlayLoop(nullptr), manager->LoopAudioSourc());
    EXPECT_EQ(SSoundManager::PlayBgSound(nullptr), manager->BgAudioSource());
    EXPECT_EQ(world.GetEngine().Module<Stage::AudioSystem>().PlayingVoices(), 0);
}

TEST(SSoundManagerTest, LoopAndBackgroundAreReplacedStartedAndStopped) {
    Stage::TestWorld world;
    auto hum = SquareClip("hum", 5.0, 441, 0.5f);
    auto buzz = SquareClip("buzz", 5.0, 882, 0.5f);
    AudioSource* loop = SSoundManager::PlayLoop(hum);
    EXPECT_EQ(loop->Clip(), hum);
    EXPECT_TRUE(loop->IsPlaying());
    SSoundManager::PlayLoop(buzz);
    EXPECT_EQ(loop->Clip(), buzz);
    // Still one voice: the new clip took the place of the old one instead of joining it.
    EXPECT_EQ(loop->PlayingCount(), 1);

    AudioSource* bg = SSoundManager::PlayBgSound(hum);
    EXPECT_TRUE(bg->IsPlaying());
    SSoundManager::PlayBgSound(nullptr);  // an empty clip ends the music
    EXPECT_EQ(bg->Clip(), nullptr);
    EXPECT_FALSE(bg->IsPlaying());
    // Started again because the empty clip ended it; otherwise StopBgSound would have nothing to
    // stop.
    SSoundManager::PlayBgSound(hum);
    SSoundManager::StopBgSound();
    EXPECT_FALSE(bg->IsPlaying());
    // The two loops stop separately, so ending the music leaves the other one running.
    EXPECT_TRUE(loop->IsPlaying());
    SSoundManager::StopLoopSound();
    EXPECT_FALSE(loop->IsPlaying());
}

TEST(SSoundManagerTest, TheSwitchSetsAllThreeVolumesAndLoopsGoOnSilently) {
    Stage::TestWorld world;
    SSoundManager* manager = SSoundManager::Instance();
    SSoundManager::PlayLoop(SquareClip("hum", 5.0, 441, 0.5f));
    // Goes through both directions and ends on false, so the steps after the loop run with every
    // volume at 0.
    for (bool state : {false, true, false}) {
        SSoundManager::AllSoundActive(state);
        for (AudioSource* source :
             {manager->BgAudioSource(), manager->LoopAudioSourc(), manager->OnceAudioSource()})
            EXPECT_FLOAT_EQ(source->Volume(), state ? 1.0f : 0.0f);
    }
    world.Step(3);
    EXPECT_TRUE(manager->LoopAudioSourc()->IsPlaying());
}

// What is heard, on the disk driver.
class SSoundManagerMixTest : public ::testing::Test {
protected:
    // Declared before the capture, which is built from it. Members are destroyed in reverse order,
    // so the world also outlives the capture.
    Stage::TestWorld world;
    DiskCapture capture{world};
    // The two levels differ so that a peak tells what was heard: 0.2 for the first clip alone, 0.1
    // for the second alone and 0.3 for both at full scale.
    SSoundManager::Clip low = SquareClip("low", 10.0, 441, 0.2f);
    SSoundManager::Clip high = SquareClip("high", 10.0, 882, 0.1f);
};

TEST_F(SSoundManagerMixTest, PlayOnceIsSilentWhileTheSwitchIsOffAndHeardWithItsScaleOnceItIsOn) {
    SSoundManager::AllSoundActive(false);
    AudioSource* once = SSoundManager::PlayOnce(low);
    EXPECT_TRUE(once->IsPlaying());  // played, at volume 0
    capture.Mix(0.3);
    const std::uint64_t on = capture.Mark();  // everything before it was mixed while off
    SSoundManager::AllSoundActive(true);
    SSoundManager::PlayOnce(high, 0.5f);
    // The slack moves the start past the mark, so frames mixed around the moment of the change
    // stay out of the measured range.
    const std::uint64_t second = capture.Mark() + capture.Slack();
    capture.Mix(0.2);
    capture.Finish();
    EXPECT_EQ(capture.Peak(0, on), 0.0f);
    // The first clip is heard again (the switch is only a volume), the new one at half its level.
    EXPECT_NEAR(capture.PeakFrom(second), 0.2f + 0.05f, kLevelTolerance);
}

TEST_F(SSoundManagerMixTest, TwoPlayOnceCallsInOneFrameAreBothHeard) {
    SSoundManager::AllSoundActive(true);
    const std::uint64_t start = capture.Mark();
    SSoundManager::PlayOnce(low);
    AudioSource* once = SSoundManager::PlayOnce(high);
    // A second one-shot joins the first on the same source, unlike PlayLoop, where the count stays
    // at 1.
    EXPECT_EQ(once->PlayingCount(), 2);
    capture.Mix(0.2);
    capture.Finish();
    // Both clips at full scale: 0.2 + 0.1 = 0.3. If the second had replaced the first, the peak
    // would be 0.1.
    EXPECT_NEAR(capture.PeakFrom(start), 0.3f, kLevelTolerance);
}

TEST_F(SSoundManagerMixTest, AOneShotPlayingWhenTheSwitchTurnsOffGoesSilentFromThatMoment) {
    SSoundManager::AllSoundActive(true);
    AudioSource* once = SSoundManager::PlayOnce(low);
    capture.Mix(0.2);
    // Taken before the switch, while the next mark is taken after it with slack added. The frames
    // between the two are left out of both checks, as they may hold either level.
    const std::uint64_t heard = capture.Mark();
    SSoundManager::AllSoundActive(false);
    const std::uint64_t off = capture.Mark() + capture.Slack();
    capture.Mix(0.3);
    EXPECT_TRUE(once->IsPlaying());  // still playing, silently
    capture.Finish();
    EXPECT_NEAR(capture.Peak(0, heard), 0.2f, kLevelTolerance);
    EXPECT_EQ(capture.PeakFrom(off), 0.0f);
    // A peak of 0 would also come from an empty range, so this requires more than 0.25 s of
    // recorded frames after the switch; 0.3 s were mixed.
    EXPECT_GT(capture.WrittenFrames(), off + DiskCapture::Frames(0.25));
}

}  // namespace
}  // namespace TrellEngine
