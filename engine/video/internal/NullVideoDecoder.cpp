/*
 * Refuses every path with a fixed reason, without touching the file.
 */
#include "engine/video/internal/VideoDecoder.h"

namespace Stage {

std::unique_ptr<VideoDecoder> OpenNullVideo(const std::filesystem::path&, std::string& error) {
    error = "video decoding is off";
    return nullptr;
}

}  // namespace Stage
