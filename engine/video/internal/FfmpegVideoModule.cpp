// Opening a video through the FFmpeg module (engine/video/loadable/), loaded with the first video.

#include "engine/platform/internal/LoadableModule.h"
#include "engine/video/internal/VideoDecoder.h"

namespace Stage {

std::unique_ptr<VideoDecoder> OpenVideoThroughModule(const std::string& module,
                                                     const std::filesystem::path& file,
                                                     const VideoLimits& limits, std::string& error) {
    using OpenFunction = VideoDecoder* (*)(const char* file, const VideoLimits* limits, std::string* error);
    // The cast is unchecked, so OpenFunction must match the signature of StageOpenFfmpegVideo in
    // the module; the interface version passed here is what guards against a module built with
    // another one.
    auto open = reinterpret_cast<OpenFunction>(
        LoadableModuleEntry(module, "StageVideoModuleVersion", kVideoModuleVersion, "StageOpenFfmpegVideo",
                            "video decoding is not available", error));
    if (!open) return nullptr;
    // The entry point releases its decoder to the caller, so this pointer becomes its sole owner;
    // a null result stays null, with the reason already written through `error`.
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
    // Only the loading matters here: the symbol and the reason are dropped, and a failure is left
    // for the opening of a video to report.
    LoadableModuleSymbol("video_ffmpeg", "StageOpenFfmpegVideo", why);
}

}  // namespace Stage
