/*
 * Turns the bytes of a WAV or Ogg Vorbis file into a clip, taking rate, channels and length from
 * the headers without decoding samples. FromFile and the installed loader both end in FromBytes,
 * which checks the header first and then, if an engine exists, has the audio system decode the
 * clip. Failure at either step gives the caller null. A finished decoding stays on the clip, tied
 * to the output generation it was made for.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/ResourceStore.h"
#include "engine/audio/internal/AudioSystem.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"

namespace Stage {
namespace {

// Little-endian whatever the machine's byte order. Nothing is checked here: the caller must know
// that four bytes exist from `at` on.
std::uint32_t ReadU32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t ReadU16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

std::uint64_t ReadU64(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint64_t>(ReadU32(b, at)) | static_cast<std::uint64_t>(ReadU32(b, at + 4)) << 32;
}

// The bounds test sits inside the loop, so a tag cut off by the end of the data is a mismatch and
// not a read past it.
bool Tag(const std::vector<std::uint8_t>& b, std::size_t at, const char* tag) {
    for (std::size_t i = 0; tag[i]; ++i)
        if (at + i >= b.size() || b[at + i] != static_cast<std::uint8_t>(tag[i])) return false;
    return true;
}

AudioHeader ReadWaveHeader(const std::vector<std::uint8_t>& b) {
    AudioHeader h;
    int bytesPerFrame = 0;
    // Chunks start after the 12 bytes of RIFF, size and WAVE. Each is a 4-byte tag, a 4-byte size
    // and a body.
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::uint32_t size = ReadU32(b, at + 4);
        if (Tag(b, at, "fmt ") && size >= 16 && at + 24 <= b.size()) {
            h.channels = ReadU16(b, at + 10);
            h.frequency = static_cast<int>(ReadU32(b, at + 12));
            bytesPerFrame = ReadU16(b, at + 20);
        } else if (Tag(b, at, "data")) {
            // The length needs the format, so a data chunk with no usable fmt chunk before it ends
            // the search with the error below.
            if (h.frequency <= 0 || bytesPerFrame <= 0) break;
            // A size that runs past the end of the file is cut to the bytes present. For example,
            // 176400 bytes at 4 bytes per frame and 44100 Hz are 44100 frames, or 1 second.
            const std::size_t available = std::min<std::size_t>(size, b.size() - (at + 8));
            h.length = static_cast<double>(available / static_cast<std::size_t>(bytesPerFrame)) / h.frequency;
            h.valid = h.channels > 0;
            if (!h.valid) h.error = "the WAV header names no channels";
            return h;
        }
        // An odd-sized body is followed by one pad byte: size 5 moves on by 14.
        at += 8 + size + (size & 1);
    }
    h.error = "the WAV file has no usable format and data chunks";
    return h;
}

AudioHeader ReadOggHeader(const std::vector<std::uint8_t>& b) {
    AudioHeader h;
    // The Vorbis identification header: "\x01vorbis", version, channels, rate.
    for (std::size_t at = 0; at + 16 <= b.size() && at < 512; ++at) {
        if (b[at] == 1 && Tag(b, at + 1, "vorbis")) {
            // The channel count follows 1 type byte, 6 letters and 4 version bytes, hence offset
            // 11.
            h.channels = b[at + 11];
            h.frequency = static_cast<int>(ReadU32(b, at + 12));
            break;
        }
    }
    if (h.frequency <= 0 || h.channels <= 0) {
        h.error = "the Ogg file holds no Vorbis stream";
        return h;
    }
    // The last page's granule position is the stream's length in frames.
    for (std::size_t at = b.size() >= 27 ? b.size() - 27 : 0; at-- > 0;) {
        // Searching backwards makes the first match the last page. Its granule position fills
        // bytes 6 to 13, hence the at + 14 test; 88200 at 44100 Hz gives 2 seconds.
        if (Tag(b, at, "OggS") && at + 14 <= b.size()) {
            h.length = static_cast<double>(ReadU64(b, at + 6)) / h.frequency;
            break;
        }
    }
    // When the search finds no page, the header is still valid and the length stays 0, meaning
    // unknown.
    h.valid = true;
    return h;
}

}  // namespace

AudioHeader ReadAudioHeader(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() >= 12 && Tag(bytes, 0, "RIFF") && Tag(bytes, 8, "WAVE")) return ReadWaveHeader(bytes);
    if (bytes.size() >= 4 && Tag(bytes, 0, "OggS")) return ReadOggHeader(bytes);
    AudioHeader h;
    h.error = bytes.empty() ? "the file is empty" : "neither a WAV nor an Ogg file";
    return h;
}

AudioClip::AudioClip(std::string resourcePath, std::vector<std::uint8_t> bytes, int frequency, int channels,
                     double length)
    : Asset(std::move(resourcePath), AssetKind::Audio),
      _bytes(std::move(bytes)),
      _frequency(frequency),
      _channels(channels),
      _length(length) {
    // The parameter has been moved from by now, so the name comes from ResourcePath():
    // "sounds/hit.wav" gives "hit.wav".
    const auto slash = ResourcePath().rfind('/');
    SetName(slash == std::string::npos ? ResourcePath() : ResourcePath().substr(slash + 1));
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string resourcePath, std::vector<std::uint8_t> bytes) {
    const AudioHeader header = ReadAudioHeader(bytes);
    if (!header.valid) {
        Console::Error("Audio clip " + resourcePath + " cannot be loaded: " + header.error);
        return nullptr;
    }
    // The path is copied, not moved, because the decode error below still names it.
    auto clip = std::make_shared<AudioClip>(resourcePath, std::move(bytes), header.frequency, header.channels,
                                            header.length);
    if (Engine::Exists()) {
        std::string error;
        if (!Engine::Current().Module<AudioSystem>().Prepare(*clip, error)) {
            Console::Error("Audio clip " + resourcePath + " cannot be decoded: " + error);
            return nullptr;
        }
    }
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file, std::string resourcePath) {
    const std::optional<std::string> text = ResourceStore::ReadFile(file);
    if (!text) return nullptr;
    return FromBytes(std::move(resourcePath), std::vector<std::uint8_t>(text->begin(), text->end()));
}

void AudioClip::InstallLoader(ResourceStore& store) {
    store.RegisterLoader(AssetKind::Audio, [](const std::filesystem::path& file, const std::string& path) {
        return std::static_pointer_cast<Asset>(FromFile(file, path));
    });
}

void* AudioClip::Decoded(std::uint64_t generation) const {
    // A decoding made for another output generation counts as none.
    return generation == _decodedGeneration ? _decoded.get() : nullptr;
}

void AudioClip::SetDecoded(std::uint64_t generation, std::shared_ptr<void> decoded, double length) {
    _decodedGeneration = generation;
    _decoded = std::move(decoded);
    // A length of 0 or less leaves the one from the header in place.
    if (length > 0) _length = length;
}

}  // namespace Stage
