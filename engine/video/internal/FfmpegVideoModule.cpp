// Opening a video through the FFmpeg module (engine/video/loadable/), loaded with the first video.

#include "engine/platform/internal/LoadableModule.h"
#include "engine/video/internal/VideoDecoder.h"

namespace Stage {

std::unique_ptr<VideoDecoder> OpenVideoThroughModule(const std::string& module,
                                                     const std::filesystem::path& file,
                                                     const VideoLimits& limits, std::string& error) {
    using VersionFunction = int (*)();
    using OpenFunction = VideoDecoder* (*)(const char* file, const VideoLimits* limits, std::string* error);
    std::string why;
    // A module built with another engine would call this one's decoder through a different
    // layout: its version is checked before anything else of it is used.
    auto version =
        reinterpret_cast<VersionFunction>(LoadableModuleSymbol(module, "StageVideoModuleVersion", why));
    if (version && version() != kVideoModuleVersion) {
        error = "video decoding is not available (the module's interface version is " +
                std::to_string(version()) + ", the engine's " + std::to_string(kVideoModuleVersion) + ")";
        return nullptr;
    }
    auto open =
        version ? reinterpret_cast<OpenFunction>(LoadableModuleSymbol(module, "StageOpenFfmpegVideo", why))
                : nullptr;
    if (!open) {
        error = "video decoding is not available (" + why + ")";
        return nullptr;
    }
    return std::unique_ptr<VideoDecoder>(open(file.c_str(), &limits, &error));
}

std::unique_ptr<VideoDecoder> OpenFfmpegVideo(const std::filesystem::path& file, const VideoLimits& limits,
                                              std::string& error) {
    return OpenVideoThroughModule("video_ffmpeg", file, limits, error);
}

std::unique_ptr<VideoDecoder> OpenPlatformVideo(const std::filesystem::path& file, const VideoLimits& limits,
                                                std::string& error) {
    return OpenFfmpegVideo(file, limits, error);
}

void PreloadPlatformVideo() {
    std::string why;
    LoadableModuleSymbol("video_ffmpeg", "StageOpenFfmpegVideo", why);
}

}  // namespace Stage
