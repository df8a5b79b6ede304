// Opening a video through the FFmpeg module (engine/video/loadable/), loaded with the first video.

#include "engine/platform/internal/LoadableModule.h"
#include "engine/video/internal/VideoDecoder.h"

namespace Stage {

std::unique_ptr<VideoDecoder> OpenFfmpegVideo(const std::filesystem::path& file, const VideoLimits& limits,
                                              std::string& error) {
    using OpenFunction = VideoDecoder* (*)(const char* file, const VideoLimits* limits, std::string* error);
    std::string why;
    auto open =
        reinterpret_cast<OpenFunction>(LoadableModuleSymbol("video_ffmpeg", "StageOpenFfmpegVideo", why));
    if (!open) {
        error = "video decoding is not available (" + why + ")";
        return nullptr;
    }
    return std::unique_ptr<VideoDecoder>(open(file.c_str(), &limits, &error));
}

void PreloadFfmpegVideo() {
    std::string why;
    LoadableModuleSymbol("video_ffmpeg", "StageOpenFfmpegVideo", why);
}

}  // namespace Stage
