// The browser build has no FFmpeg: a video cannot be opened, and the player says why.

#include "engine/video/internal/VideoDecoder.h"

namespace Stage {

std::unique_ptr<VideoDecoder> OpenFfmpegVideo(const std::filesystem::path&, std::string& error) {
    error = "video decoding is not part of the browser build (it has no FFmpeg)";
    return nullptr;
}

}  // namespace Stage
