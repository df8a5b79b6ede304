#pragma once
// VideoDecoder: one opened video file. The FFmpeg decoder reads MP4 (and whatever else FFmpeg
// knows) frame by frame into RGBA pixels, and its sound track at once as a WAV clip for the audio
// mixer. The null decoder opens nothing (for runs that must not decode). Main thread only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Stage {

class Bitmap;

/// The version of the interface between the engine and its video module: this class, Bitmap and
/// the entry point's signature. The module reports the version it was built with
/// (StageVideoModuleVersion) and the engine opens no video through a module of another; raise it
/// with any change to them.
inline constexpr int kVideoModuleVersion = 1;

class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    /// Length in seconds (0 when the file does not say).
    virtual double Duration() const = 0;
    /// Decodes up to the frame shown at `time` (seconds from the start) and writes it into
    /// `target` (Width() × Height()) when it is a new one. False once the last frame was shown.
    virtual bool DecodeTo(double time, Bitmap& target) = 0;
    /// Back to the first frame; false when the file cannot seek.
    virtual bool Rewind() = 0;
    /// The sound track as a 16-bit stereo WAV file; empty when the video has none.
    virtual std::vector<std::uint8_t> SoundAsWav() = 0;
};

/// Opens `file`; null with the reason in `error` for a missing file or one that cannot be decoded.
std::unique_ptr<VideoDecoder> OpenFfmpegVideo(const std::filesystem::path& file, std::string& error);
/// The same through the video module `module` (file libstage_<module>.so): null with the reason
/// when it cannot be opened, lacks an entry point or reports another interface version.
std::unique_ptr<VideoDecoder> OpenVideoThroughModule(const std::string& module,
                                                     const std::filesystem::path& file, std::string& error);
/// Refuses every file.
std::unique_ptr<VideoDecoder> OpenNullVideo(const std::filesystem::path& file, std::string& error);

}  // namespace Stage
