#pragma once
// Test support for audio: generated WAV tones and a capture of what the mixer really wrote, on
// SDL's disk driver. The disk driver mixes about ten times faster than real time; positions in the
// capture are mixed frames (AudioSystem::MixedFrames), so a test marks the moment of a change and
// reads the samples on either side of it. Header-only: the engine and framework tests share it.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/internal/AudioSystem.h"
#include "engine/testing/TestWorld.h"

namespace Stage::AudioTest {

constexpr int kRate = 44100;

/// A mono 16-bit WAV file of a square wave: `amplitude` is the level (0..1) it is heard at when
/// played at full volume.
inline std::vector<std::uint8_t> SquareWav(double seconds, double hz, float amplitude) {
    const auto frames = static_cast<std::uint32_t>(seconds * kRate);
    std::vector<std::uint8_t> out;
    auto put32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto put16 = [&out](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&out](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    put32(36 + frames * 2);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(kRate);
    put32(kRate * 2);
    put16(2);
    put16(16);
    tag("data");
    put32(frames * 2);
    const auto level = static_cast<std::int16_t>(std::lround(amplitude * 32767.0f));
    const double half = kRate / hz / 2.0;
    for (std::uint32_t i = 0; i < frames; ++i) {
        const bool high = static_cast<std::uint64_t>(i / half) % 2 == 0;
        put16(static_cast<std::uint16_t>(high ? level : static_cast<std::int16_t>(-level)));
    }
    return out;
}

inline std::shared_ptr<AudioClip> SquareClip(const std::string& name, double seconds, double hz,
                                             float amplitude) {
    return AudioClip::FromBytes("Test/" + name, SquareWav(seconds, hz, amplitude));
}

/// Opens the world's audio on the disk driver and reads back what it wrote.
class DiskCapture {
public:
    explicit DiskCapture(TestWorld& world) : _world(world), _file(world.DataDir() / "mix.raw") {
        EXPECT_TRUE(System().Open(AudioOutput::Disk(_file)));
        EXPECT_EQ(System().DriverName(), "disk");
        _chunk = System().Format().chunkFrames;
    }

    AudioSystem& System() { return _world.GetEngine().Module<AudioSystem>(); }
    std::uint64_t Mark() { return System().MixedFrames(); }
    static std::uint64_t Frames(double seconds) { return static_cast<std::uint64_t>(seconds * kRate); }
    /// A few chunks: what may already be mixed but not yet written when a change is made.
    std::uint64_t Slack() const { return static_cast<std::uint64_t>(_chunk) * 3; }

    /// Waits (wall clock) until `seconds` more of sound were mixed, stepping a frame now and then.
    void Mix(double seconds) {
        const std::uint64_t target = Mark() + Frames(seconds);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (Mark() < target) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the disk driver stopped mixing";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        _world.Step();
    }

    /// Closes the output (the file is complete afterwards) and reads its samples.
    void Finish() {
        System().Open(AudioOutput{AudioDriver::None});
        std::ifstream in(_file, std::ios::binary);
        std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        _samples.resize(bytes.size() / 2);
        for (std::size_t i = 0; i < _samples.size(); ++i)
            _samples[i] = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[2 * i]) |
                                                    static_cast<std::uint8_t>(bytes[2 * i + 1]) << 8);
    }

    std::uint64_t WrittenFrames() const { return _samples.size() / 2; }
    /// The loudest sample (0..1) of frames [from, to), both channels.
    float Peak(std::uint64_t from, std::uint64_t to) const {
        int peak = 0;
        to = std::min(to, WrittenFrames());
        for (std::uint64_t i = from * 2; i < to * 2; ++i) peak = std::max(peak, std::abs(int{_samples[i]}));
        return static_cast<float>(peak) / 32767.0f;
    }
    float PeakFrom(std::uint64_t from) const { return Peak(from, WrittenFrames()); }

private:
    TestWorld& _world;
    std::filesystem::path _file;
    int _chunk = 512;
    std::vector<std::int16_t> _samples;
};

/// Level tolerance: the mono-to-stereo conversion may round by a step.
constexpr float kLevelTolerance = 0.002f;

}  // namespace Stage::AudioTest
