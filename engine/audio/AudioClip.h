#pragma once
// AudioClip: a sound loaded from a .wav or .ogg file. The clip keeps the file's bytes and what its
// header says (rate, channels, length); the audio back end decodes it for its output format on
// first use and keeps that decoding on the clip until the output changes.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace Stage {

class ResourceStore;

class AudioClip : public Asset {
public:
    /// A clip from encoded file bytes (WAV or Ogg Vorbis); null (logged as an error) when the bytes
    /// are no sound the engine can play. When the engine's audio output is open the bytes are
    /// decoded at once, so a damaged file fails here and not at its first play.
    static std::shared_ptr<AudioClip> FromBytes(std::string resourcePath, std::vector<std::uint8_t> bytes);
    /// A clip from a file; null (logged) when it cannot be read or decoded.
    static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& file, std::string resourcePath);
    /// Registers the loader of AssetKind::Audio with `store`.
    static void InstallLoader(ResourceStore& store);

    AudioClip(std::string resourcePath, std::vector<std::uint8_t> bytes, int frequency, int channels,
              double length);

    const std::vector<std::uint8_t>& Bytes() const { return _bytes; }
    /// Sample rate and channel count of the file (0 when the header does not say).
    int Frequency() const { return _frequency; }
    int Channels() const { return _channels; }
    /// Length in seconds (0 when unknown).
    double Length() const { return _length; }

    /// Back-end data: the decoding made for output `generation`, or null. Only the audio back end
    /// reads and sets it, on the main thread; the deleter given with it frees the decoding.
    void* Decoded(std::uint64_t generation) const;
    void SetDecoded(std::uint64_t generation, std::shared_ptr<void> decoded, double length);

private:
    std::vector<std::uint8_t> _bytes;
    int _frequency;
    int _channels;
    double _length;
    std::uint64_t _decodedGeneration = 0;
    std::shared_ptr<void> _decoded;
};

/// What a WAV or Ogg Vorbis header says; `valid` is false for anything else (with the reason).
struct AudioHeader {
    bool valid = false;
    std::string error;
    int frequency = 0;
    int channels = 0;
    double length = 0;
};
AudioHeader ReadAudioHeader(const std::vector<std::uint8_t>& bytes);

}  // namespace Stage
