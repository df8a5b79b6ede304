// Video playback from the committed test files: frames follow game time, sound goes through the
// mixer, bad files are only reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/internal/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Picture.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/internal/VideoSystem.h"
#include "tests/fixtures/video/BackgroundOpener.h"
#include "tests/fixtures/video/TestVideos.h"

namespace Stage {
namespace {

class VideoPlayerTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the world already exists when the scene
    // object is created. Image and player sit on the same object, and the first test expects the
    // player's texture to turn up in that image.
    VideoPlayerTest() {
        auto* object = SceneObject::Create("VideoPlayer");
        image = object->AddComponent<RawImage>();
        player = object->AddComponent<VideoPlayer>();
    }
    /// The colour of the picture's centre pixel.
    std::array<int, 3> Centre() {
        auto bitmap = player->Texture()->RasterAt(1, 1);
        // Reads column 10 of the middle row, at four bytes a pixel. For a 180 by 320 bitmap that
        // is (160 * 180 + 10) * 4 = byte 115240.
        const std::size_t at = (static_cast<std::size_t>(bitmap->Height() / 2) * bitmap->Width() + 10) * 4;
        return {bitmap->Pixels()[at], bitmap->Pixels()[at + 1], bitmap->Pixels()[at + 2]};
    }

    /// Frames until the open file's sound was decoded and taken.
    void SoundReady() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (player->IsSoundPending() && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            world.Step();
        }
        ASSERT_FALSE(player->IsSoundPending());
    }

    TestWorld world;
    RawImage* image = nullptr;
    VideoPlayer* player = nullptr;
};

TEST_F(VideoPlayerTest, FramesFollowGameTimeIntoTheRawImageAndLoop) {
    player->SetUrl(TestVideo::File("mint").string());
    player->Play();
    // No step has run yet, so playback must be on and the first picture ready by the time Play
    // returns.
    ASSERT_TRUE(player->IsPlaying());
    ASSERT_NE(player->Texture(), nullptr);
    EXPECT_EQ(image->GetPicture(), player->Texture());
    EXPECT_EQ(player->Texture()->Width(), 180);
    EXPECT_EQ(player->Texture()->Height(), 320);
    const auto mint = Centre();  // #8fd6b4, within the codec's rounding
    EXPECT_NEAR(mint[0], 0x8f, 8);
    EXPECT_NEAR(mint[1], 0xd6, 8);
    EXPECT_NEAR(mint[2], 0xb4, 8);

    world.StepSeconds(1.0);  // 60 frames at 1/60 s: 15 video frames
    // The 16 is the picture put up by Play plus the 15 that fall due in one second.
    EXPECT_NEAR(static_cast<double>(player->FramesDecoded()), 16.0, 1.0);
    world.StepSeconds(1.5);  // past the end: it starts over
    EXPECT_TRUE(player->IsPlaying());
    // 2.5 s of game time have passed since Play, so a position below 1.0 shows that the clip
    // wrapped.
    EXPECT_LT(player->Time(), 1.0);

    player->SetLooping(false);
    // The clip wrapped within the first 2.5 s, so another 2.5 s reach its end from wherever it
    // stands now.
    world.StepSeconds(2.5);
    EXPECT_FALSE(player->IsPlaying());
}

// The committed videos show a tofu bobbing up and down, so a picture that stops is seen.
TEST_F(VideoPlayerTest, TheTestVideosShowATofuBobbing) {
    for (const char* name : {"peach", "mint", "sky"}) {
        SCOPED_TRACE(name);
        player->SetUrl(TestVideo::File(name).string());
        player->Play();
        ASSERT_NE(player->Texture(), nullptr);
        int highest = 320, lowest = 0;
        for (int frame = 0; frame < 15; ++frame) {  // one second: one whole bob
            auto bitmap = player->Texture()->RasterAt(1, 1);
            int top = -1;  // the first dark outline row down the tofu's middle column
            for (int y = 0; y < bitmap->Height() && top < 0; ++y) {
                const std::size_t at = (static_cast<std::size_t>(y) * bitmap->Width() + 90) * 4;
                if (bitmap->Pixels()[at] + bitmap->Pixels()[at + 1] + bitmap->Pixels()[at + 2] < 300) top = y;
            }
            ASSERT_GE(top, 0);
            highest = std::min(highest, top);
            lowest = std::max(lowest, top);
            world.StepSeconds(1.0 / 15);
        }
        EXPECT_GE(lowest - highest, 24);
    }
}

TEST_F(VideoPlayerTest, SwitchingSourceShowsTheNewVideoAndItsSoundPlaysThroughTheMixer) {
    auto& audio = world.GetEngine().Module<AudioSystem>();
    player->SetUrl(TestVideo::File("sky").string());
    player->Play();
    EXPECT_EQ(audio.PlayingVoices(), 0);  // no sound track
    EXPECT_NEAR(Centre()[2], 0xff, 8);

    player->SetUrl(TestVideo::File("peach").string());
    player->SetVolume(0.5f);
    player->Play();
    EXPECT_NEAR(Centre()[0], 0xff, 8);
    EXPECT_NEAR(Centre()[1], 0x9a, 8);
    SoundReady();  // decoded on a worker, started when ready
    EXPECT_EQ(audio.PlayingVoices(), 1);

    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(audio.PlayingVoices(), 0);
    player->Play();
    player->Owner().SetActive(false);  // hidden: picture and sound stop
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(audio.PlayingVoices(), 0);
}

TEST_F(VideoPlayerTest, AMissingOrUndecodableFileIsLoggedAndChangesNothing) {
    player->SetUrl(TestVideo::File("mint").string());
    player->Play();
    const auto shown = player->Texture();
    const auto broken = world.DataDir() / "broken.mp4";
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the player opens the file.
    std::ofstream(broken) << "this is no video at all";
    // The first path exists but holds no video, the second was never created, so both ways of
    // failing are covered.
    for (const std::string& bad : {broken.string(), (world.DataDir() / "absent.mp4").string()}) {
        SCOPED_TRACE(bad);
        world.ClearLines();
        player->SetUrl(bad);
        player->Play();
        EXPECT_TRUE(world.HasLine("VideoPlayer cannot play '" + bad + "'"));
        EXPECT_EQ(player->Texture(), shown);
        EXPECT_TRUE(player->IsPlaying());
    }
    // The next source is a good file, so the failure comes from the removed opener.
    world.GetEngine().Module<VideoSystem>().SetOpener(nullptr);
    player->SetUrl(TestVideo::File("sky").string());
    player->Play();
    EXPECT_TRUE(world.HasLine("video decoding is off"));
}

// The browser's decoder opens in the background: the player waits for it frame by frame, the
// picture playing until then goes on, and a failure is logged as one at Play would be.
TEST_F(VideoPlayerTest, ADecoderOpeningInTheBackgroundStartsWhenOpenAndItsFailureChangesNothing) {
    auto& videos = world.GetEngine().Module<VideoSystem>();
    int opened = 0;
    videos.SetOpener([&opened](const auto& file, const auto& limits, std::string& error) {
        ++opened;
        return TestVideo::OpenInBackground(3)(file, limits, error);
    });
    player->SetUrl("first.mp4");
    player->Play();
    EXPECT_TRUE(player->IsOpening());
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->Texture(), nullptr);
    world.Step();
    player->Play();  // the same file: its opening goes on
    world.Step();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(player->IsOpening());
    world.Step();
    EXPECT_FALSE(player->IsOpening());
    ASSERT_TRUE(player->IsPlaying());
    ASSERT_NE(player->Texture(), nullptr);
    EXPECT_EQ(image->GetPicture(), player->Texture());
    EXPECT_EQ(player->FramesDecoded(), 1u);
    EXPECT_EQ(player->Sound(), nullptr);
    EXPECT_FALSE(player->IsSoundPending());  // a decoder without sound starts no job
    EXPECT_TRUE(player->Error().empty());

    const auto shown = player->Texture();
    videos.SetOpener(TestVideo::OpenInBackground(2, "the browser cannot decode it"));
    player->SetUrl("second.mp4");
    player->Play();
    world.Step();
    EXPECT_TRUE(player->Error().empty());
    EXPECT_TRUE(player->IsPlaying());  // the first plays on meanwhile
    world.Step();
    EXPECT_TRUE(world.HasLine("VideoPlayer cannot play 'second.mp4': the browser cannot decode it"));
    EXPECT_EQ(player->Error(), "the browser cannot decode it");
    EXPECT_FALSE(player->IsOpening());
    EXPECT_EQ(player->Texture(), shown);
    EXPECT_TRUE(player->IsPlaying());

    // Stopping, or hiding, gives up a file still opening.
    videos.SetOpener(TestVideo::OpenInBackground(1));
    player->SetUrl("third.mp4");
    player->Play();
    EXPECT_TRUE(player->Error().empty());
    player->Stop();
    EXPECT_FALSE(player->IsOpening());
    player->Play();
    player->Owner().SetActive(false);
    EXPECT_FALSE(player->IsOpening());
    world.Step(3);
    EXPECT_EQ(player->Texture(), shown);
}

TEST_F(VideoPlayerTest, BehindItsTimeTheDecoderDoesABoundedWorkAndShowsOnlyTheLatestDuePicture) {
    VideoLimits limits;
    limits.pixelsPerFrame = 3u * 180u * 320u;  // three pictures of this video a frame
    player->SetLimits(limits);
    player->SetUrl(TestVideo::File("mint").string());
    player->Play();
    const auto read = player->FramesRead();
    const auto shown = player->FramesDecoded();
    world.GetEngine().SetFixedFrameDelta(1.0);  // a frame that is 15 pictures late
    world.Step();
    EXPECT_EQ(player->FramesRead(), read + 3);
    EXPECT_EQ(player->FramesDecoded(), shown + 1);
    world.Step();
    EXPECT_EQ(player->FramesRead(), read + 6);
    EXPECT_EQ(player->FramesDecoded(), shown + 2);

    // Packets of the sound track count too: one packet a frame is at most one picture, and
    // fewer where the sound's packets come between.
    limits.packetsPerFrame = 1;
    player->SetLimits(limits);
    player->SetUrl(TestVideo::File("peach").string());
    player->Play();
    const auto start = player->FramesRead();
    world.Step(20);
    EXPECT_GT(player->FramesRead(), start);
    EXPECT_LT(player->FramesRead(), start + 20);
}

TEST_F(VideoPlayerTest, LargePicturesAreScaledToFitOrRefusedAndTheSoundStopsAtItsLength) {
    VideoLimits limits;
    limits.maxSide = 160;
    limits.maxSoundSeconds = 0.5;
    player->SetLimits(limits);
    player->SetUrl(TestVideo::File("peach").string());
    player->Play();
    EXPECT_EQ(player->Texture()->Width(), 90);
    EXPECT_EQ(player->Texture()->Height(), 160);
    EXPECT_NEAR(Centre()[0], 0xff, 8);
    SoundReady();
    ASSERT_NE(player->Sound(), nullptr);
    EXPECT_NEAR(player->Sound()->Length(), 0.5, 0.01);  // of a 2 s track

    limits.maxSourcePixels = 180 * 320 - 1;
    player->SetLimits(limits);
    player->SetUrl(TestVideo::File("mint").string());
    player->Play();
    EXPECT_TRUE(world.HasLine("is larger than 57599 pixels"));
    EXPECT_EQ(player->Texture()->Width(), 90);  // the last picture stays
}

TEST_F(VideoPlayerTest, DamagedVideosFromOutsideNeverCrashThePlayer) {
    std::ifstream in(TestVideo::File("peach"), std::ios::binary);
    const std::vector<char> good{std::istreambuf_iterator<char>(in), {}};
    // The fixed seed makes every run produce the same damage, so a failing round can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 24; ++round) {
        std::vector<char> bytes = good;
        if (round % 3 == 0) bytes.resize(random() % bytes.size());  // cut short
        // Round 0 changes one byte and round 23 draws 24 positions. The mask is 1 to 255, never 0,
        // so each draw really alters the byte it hits.
        for (int flips = 0; flips < 1 + round; ++flips)
            bytes[random() % bytes.size()] ^= static_cast<char>(1 + random() % 255);
        const auto file = world.DataDir() / ("damaged" + std::to_string(round) + ".mp4");
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        player->SetUrl(file.string());
        player->Play();
        // Nothing is expected of the result: the test passes if the process survives. The steps
        // let decoding go on past the first picture.
        world.StepSeconds(0.5);
    }
}

}  // namespace
}  // namespace Stage
