// Source state without listening: clips, the null output, disabling and destruction.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/internal/AudioComponents.h"
#include "engine/core/SceneObject.h"
#include "tests/engine/assets/AssetFolder.h"
#include "tests/engine/audio/AudioTestKit.h"

namespace Stage::AudioTest {
namespace {

// The store path carries no extension, and the clip's name is the last part of that path. The coin
// has loose bounds because it is a real asset, while the tone is generated and so has a known
// length.
TEST(AudioClipTest, LoadsOggAndWavFromTheStoreWithTheirLength) {
    TestWorld world;
    auto coin = world.GetEngine().Resources().Load<AudioClip>("AudioClip/coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->Name(), "coin");
    EXPECT_GT(coin->Length(), 0.05);
    EXPECT_LT(coin->Length(), 2.0);
    auto tone = SquareClip("tone", 0.25, 441, 0.5f);
    ASSERT_NE(tone, nullptr);
    // At 44100 Hz, 0.25 s makes 11025 frames. The tolerance of 1 ms allows for about 44 of them.
    EXPECT_NEAR(tone->Length(), 0.25, 1e-3);
    EXPECT_EQ(tone->Frequency(), kRate);
    EXPECT_EQ(tone->Channels(), 1);
    EXPECT_FALSE(world.HasLine("cannot"));
}

TEST(AudioClipTest, BadFilesGiveNullWithAnError) {
    std::vector<std::uint8_t> truncatedWav = SquareWav(0.1, 441, 0.5f);
    // SquareWav writes a 44-byte header. Cutting at 30 leaves the RIFF tag and the start of the
    // format chunk, but ends inside the byte-rate field.
    truncatedWav.resize(30);  // header cut before the data chunk
    std::vector<std::uint8_t> brokenOgg(200, 0x55);
    const char magic[] = "OggS";
    // Copies four characters, without the terminating zero of the literal.
    std::copy(magic, magic + 4, brokenOgg.begin());
    const char vorbis[] = "\x01vorbis";
    // An Ogg page header is 27 bytes plus its segment table. With one table entry the first packet
    // starts at byte 28, where a Vorbis stream has its type byte 1 and the word "vorbis".
    std::copy(vorbis, vorbis + 7, brokenOgg.begin() + 28);
    // The channel count follows the 7 bytes of the signature and 4 of the version: 28 + 7 + 4 =
    // 39.
    brokenOgg[39] = 2;
    brokenOgg[40] = 0x44;
    brokenOgg[41] = 0xAC;  // 44100 Hz, but no valid stream follows
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"truncated wav", truncatedWav},
        {"broken ogg", brokenOgg},
    };
    for (const auto& [what, bytes] : cases) {
        // Each case logs under the same clip path, so each gets a world of its own. A line from an
        // earlier case cannot satisfy the check of a later one.
        TestWorld world;
        EXPECT_EQ(AudioClip::FromBytes("Test/bad", bytes), nullptr) << what;
        EXPECT_TRUE(world.HasLine("Audio clip Test/bad cannot be")) << what;
    }
}

class AudioStoreTest : public AssetsTest::AssetFolder {};

TEST_F(AudioStoreTest, ABadFileInTheStoreLoadsAsNullAndIsLogged) {
    Write("Sfx/bad.ogg", "this is no sound");
    // The file ends in .ogg, but both the load and the logged line name it without the extension.
    EXPECT_EQ(GetEngine().Resources().Load<AudioClip>("Sfx/bad"), nullptr);
    EXPECT_TRUE(Logged("Audio clip Sfx/bad cannot be loaded"));
}

TEST_F(AudioStoreTest, TemplatesNameSourcesAndListenersWithTheirFields) {
    // Comes before Make, because the template names its components by type string.
    RegisterAudioComponents();
    const std::vector<std::uint8_t> wav = SquareWav(0.5, 441, 0.5f);
    Write("Sfx/hum.wav", std::string(wav.begin(), wav.end()));
    Write("Speaker.tpl", R"({"components": [
        {"type": "AudioSource", "clip": "Sfx/hum", "loop": true, "volume": 0.4, "playOnAwake": true},
        {"type": "AudioSource", "clip": "Sfx/hum", "playOnAwake": false, "mute": true},
        {"type": "AudioListener", "volume": 0.5}]})");
    SceneObject* speaker = Make("Speaker");
    ASSERT_NE(speaker, nullptr);
    // The components come back in template order: index 0 is the looping source that plays on
    // awake, index 1 the muted one that does not.
    const auto sources = speaker->GetAll<AudioSource>();
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[0]->Clip()->ResourcePath(), "Sfx/hum");
    EXPECT_TRUE(sources[0]->Loop());
    EXPECT_FLOAT_EQ(sources[0]->Volume(), 0.4f);
    EXPECT_TRUE(sources[0]->IsPlaying());
    EXPECT_TRUE(sources[1]->Mute());
    EXPECT_FALSE(sources[1]->IsPlaying());
    EXPECT_FLOAT_EQ(speaker->Get<AudioListener>()->Volume(), 0.5f);
    EXPECT_EQ(GetEngine().Module<AudioSystem>().Listener(), speaker->Get<AudioListener>());
}

class AudioStateTest : public ::testing::TestWithParam<AudioDriver> {
protected:
    // Switches to the driver under test before a source exists, because reopening the output ends
    // every play.
    void SetUp() override { world.GetEngine().Module<AudioSystem>().Open(AudioOutput{GetParam()}); }
    TestWorld world;
};

TEST_P(AudioStateTest, PlaysEndWithTheirClipLoopsGoOn) {
    SceneObject* object = SceneObject::Create("Speaker");
    auto* once = object->AddComponent<AudioSource>();
    auto* loop = object->AddComponent<AudioSource>();
    once->SetClip(SquareClip("short", 0.05, 441, 0.5f));
    // Both sources share one clip, so the loop flag alone decides which of them is still playing
    // at the end.
    loop->SetClip(once->Clip());
    loop->SetLoop(true);
    once->Play();
    loop->Play();
    EXPECT_TRUE(once->IsPlaying());
    // The dummy driver mixes in real time: wait on the wall clock as well as on game time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The deadline turns a play that never ends into a failed check below instead of a hanging
    // test.
    while (once->IsPlaying() && std::chrono::steady_clock::now() < deadline) {
        world.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(loop->IsPlaying());
    loop->Stop();
    EXPECT_FALSE(loop->IsPlaying());
}

TEST_P(AudioStateTest, DisablingOrDestroyingASourceStopsItAndADisabledOneRefusesToPlay) {
    SceneObject* object = SceneObject::Create("Speaker");
    auto* source = object->AddComponent<AudioSource>();
    // Five seconds is far longer than the test needs, so a play that stops was stopped and did not
    // run out.
    source->SetClip(SquareClip("hum", 5.0, 441, 0.5f));
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(world.HasLine("Cannot play a disabled audio source on Speaker"));

    source->SetEnabled(true);  // plays on enable
    EXPECT_TRUE(source->IsPlaying());
    source->PlayOneShot(source->Clip());
    // One source can hold several voices: the play started on enable and the one-shot on top of
    // it.
    EXPECT_EQ(world.GetEngine().Module<AudioSystem>().PlayingVoices(), 2);
    Destroy(object);
    // Destroy only marks the object. Its voices are gone once the frame has ended.
    world.Step();
    EXPECT_EQ(world.GetEngine().Module<AudioSystem>().PlayingVoices(), 0);
}

TEST_P(AudioStateTest, ANewClipEndsThePlayOfTheOldOne) {
    auto* source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(SquareClip("a", 5.0, 441, 0.5f));
    source->Play();
    source->PlayOneShot(source->Clip());
    // Replacing the clip ends the source's own play but leaves one-shots alone, so the count falls
    // from 2 to 1.
    source->SetClip(SquareClip("b", 5.0, 441, 0.5f));
    EXPECT_EQ(source->PlayingCount(), 1);  // the one-shot goes on
    source->SetClip(nullptr);
    // With no clip set, Play starts nothing, and the count stays at the one-shot.
    source->Play();
    EXPECT_EQ(source->PlayingCount(), 1);
}

// The generator puts a readable driver name at the end of each test's name, as in
// Outputs/AudioStateTest.ANewClipEndsThePlayOfTheOldOne/Dummy.
INSTANTIATE_TEST_SUITE_P(Outputs, AudioStateTest, ::testing::Values(AudioDriver::Dummy, AudioDriver::None),
                         [](const auto& p) { return p.param == AudioDriver::Dummy ? "Dummy" : "None"; });

TEST(AudioSystemTest, HeadlessEnginesUseTheDummyDriverAndASecondListenerIsIgnored) {
    TestWorld world;
    AudioSystem& audio = world.GetEngine().Module<AudioSystem>();
    EXPECT_EQ(audio.DriverName(), "dummy");
    EXPECT_EQ(audio.Format().frequency, kRate);
    auto* first = SceneObject::Create("Ear")->AddComponent<AudioListener>();
    auto* second = SceneObject::Create("OtherEar")->AddComponent<AudioListener>();
    EXPECT_EQ(audio.Listener(), first);
    EXPECT_TRUE(world.HasLine("A second audio listener (OtherEar) is ignored"));
    first->SetEnabled(false);
    // The second listener is still enabled but does not move up by itself when the first one goes.
    EXPECT_EQ(audio.Listener(), nullptr);
    // Enabling is the moment a listener claims the free place, so the second has to go off and on
    // again.
    second->SetEnabled(false);
    second->SetEnabled(true);
    EXPECT_EQ(audio.Listener(), second);
}

TEST(AudioSystemTest, ReopeningTheOutputEndsEveryPlayAndOldPlaysCannotReachNewOnes) {
    TestWorld world;
    AudioSystem& audio = world.GetEngine().Module<AudioSystem>();
    auto clip = SquareClip("hum", 5.0, 441, 0.5f);
    auto* first = SceneObject::Create("First")->AddComponent<AudioSource>();
    auto* second = SceneObject::Create("Second")->AddComponent<AudioSource>();
    first->PlayOneShot(clip);
    audio.Open(AudioOutput{AudioDriver::Dummy});
    EXPECT_EQ(audio.PlayingVoices(), 0);
    // Starts a voice on the new output while the first source still remembers one from the old
    // output. If the two could be confused, the first source would report itself playing, and its
    // Stop would silence the second.
    second->PlayOneShot(clip);
    EXPECT_FALSE(first->IsPlaying());
    first->Stop();
    EXPECT_TRUE(second->IsPlaying());
}

TEST(AudioSystemTest, AnOutputThatCannotOpenLeavesSourcesKeepingState) {
    TestWorld world;
    AudioSystem& audio = world.GetEngine().Module<AudioSystem>();
    // The directory does not exist, so the file cannot be created. Open reports the failure and
    // the system goes on with the "none" driver.
    EXPECT_FALSE(audio.Open(AudioOutput::Disk(world.DataDir() / "no-such-dir" / "mix.raw")));
    EXPECT_EQ(audio.DriverName(), "none");
    EXPECT_TRUE(world.HasLine("Audio output cannot open"));
    auto* source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(SquareClip("hum", 0.1, 441, 0.5f));
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // Nothing is mixed here, so game time ends the play: 0.2 s of steps outlast the 0.1 s clip.
    world.StepSeconds(0.2);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace Stage::AudioTest
