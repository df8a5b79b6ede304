#pragma once
// VideoDecoder: one opened video file. The FFmpeg decoder reads MP4 (and whatever else FFmpeg
// knows) frame by frame into RGBA pixels, scaled to fit its limits, and hands out a job that
// decodes its sound track as a WAV clip for the audio mixer. The browser's decoder plays the file
// in a hidden video element of the page and copies its pictures; it opens in the background
// (Poll). The null decoder opens nothing (for runs that must not decode). The decoder is main
// thread only; a sound job runs on any thread.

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
inline constexpr int kVideoModuleVersion = 2;

class VideoDecoder {
public:
    /// Decodes a sound track into a 16-bit stereo WAV file, at most `maxSeconds` of it; empty
    /// when there is none. Stops early, with what it has, once `cancel` is set. Holds nothing of
    /// the decoder that made it, so it may outlive it.
    using SoundJob =
        std::function<std::vector<std::uint8_t>(double maxSeconds, const std::atomic<bool>& cancel)>;
    enum class Opening { Ready, Pending, Failed };

    virtual ~VideoDecoder() = default;
    /// Whether the file is open: a decoder that opens in the background is Pending until it
    /// knows the picture, then Ready, or Failed with the reason in `error` (it never stays
    /// Pending longer than its limits' openSeconds). Nothing else is asked of it before Ready.
    virtual Opening Poll(std::string& error) {
        (void)error;
        return Opening::Ready;
    }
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
    /// The job that decodes the sound track; an empty one when the decoder gives no sound.
    virtual SoundJob Sound() const = 0;
};

/// The platform's own decoder: the FFmpeg module on the desktop, the page's video element in a
/// browser. Null with the reason in `error` for a missing file, one that cannot be decoded or one
/// whose picture is beyond `limits`.
std::unique_ptr<VideoDecoder> OpenPlatformVideo(const std::filesystem::path& file, const VideoLimits& limits,
                                                std::string& error);
/// Loads what the platform's decoder needs ahead of the first file (any thread; kept for the
/// process): the FFmpeg module on the desktop, nothing in a browser.
void PreloadPlatformVideo();
/// Opens `file` through the FFmpeg module.
std::unique_ptr<VideoDecoder> OpenFfmpegVideo(const std::filesystem::path& file, const VideoLimits& limits,
                                              std::string& error);
/// The same through the video module `module` (file libstage_<module>.so): null with the reason
/// when it cannot be opened, lacks an entry point or reports another interface version.
std::unique_ptr<VideoDecoder> OpenVideoThroughModule(const std::string& module,
                                                     const std::filesystem::path& file,
                                                     const VideoLimits& limits, std::string& error);
/// Refuses every file.
std::unique_ptr<VideoDecoder> OpenNullVideo(const std::filesystem::path& file, const VideoLimits& limits,
                                            std::string& error);

}  // namespace Stage
