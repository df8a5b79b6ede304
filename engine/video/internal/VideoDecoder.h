#pragma once
// VideoDecoder: one opened video file. The FFmpeg decoder reads MP4 (and whatever else FFmpeg
// knows) frame by frame into RGBA pixels, scaled to fit its limits, and hands out a job that
// decodes its sound track as a WAV clip for the audio mixer. The null decoder opens nothing (for
// runs that must not decode). The decoder is main thread only; a sound job runs on any thread.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/video/VideoLimits.h"

namespace Stage {

class Bitmap;

/// The version of the interface between the engine and its video module: this class, Bitmap and
/// the entry point's signature. The module reports the version it was built with
/// (StageVideoModuleVersion) and the engine opens no video through a module of another; raise it
/// with any change to them.
inline constexpr int kVideoModuleVersion = 1;

class VideoDecoder {
public:
    /// Decodes a sound track into a 16-bit stereo WAV file, at most `maxSeconds` of it; empty
    /// when there is none. Stops early, with what it has, once `cancel` is set. Holds nothing of
    /// the decoder that made it, so it may outlive it.
    using SoundJob =
        std::function<std::vector<std::uint8_t>(double maxSeconds, const std::atomic<bool>& cancel)>;

    virtual ~VideoDecoder() = default;
    /// The size of the pictures written (the file's, scaled down to the limits).
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    /// Length in seconds (0 when the file does not say).
    virtual double Duration() const = 0;
    /// Decodes towards the picture shown at `time` (seconds from the start), at most the limits'
    /// work, and writes the latest due picture into `target` (Width() × Height()) when it is a
    /// new one. False once the last picture was shown.
    virtual bool DecodeTo(double time, Bitmap& target) = 0;
    /// Back to the first frame; false when the file cannot seek.
    virtual bool Rewind() = 0;
    /// Pictures decoded since opening, shown or skipped (a figure for tests).
    virtual std::uint64_t FramesRead() const = 0;
    virtual SoundJob Sound() const = 0;
};

/// Opens `file`; null with the reason in `error` for a missing file, one that cannot be decoded
/// or one whose picture is beyond `limits`.
std::unique_ptr<VideoDecoder> OpenFfmpegVideo(const std::filesystem::path& file, const VideoLimits& limits,
                                              std::string& error);
/// The same through the video module `module` (file libstage_<module>.so): null with the reason
/// when it cannot be opened, lacks an entry point or reports another interface version.
std::unique_ptr<VideoDecoder> OpenVideoThroughModule(const std::string& module,
                                                     const std::filesystem::path& file,
                                                     const VideoLimits& limits, std::string& error);
/// Loads the FFmpeg module (any thread; it is kept for the process).
void PreloadFfmpegVideo();
/// Refuses every file.
std::unique_ptr<VideoDecoder> OpenNullVideo(const std::filesystem::path& file, const VideoLimits& limits,
                                            std::string& error);

}  // namespace Stage
