/*
 * Answers requests for a frame's contents: reading gives a black picture, saving fails with a
 * reason.
 */
#include "engine/render/internal/NullRenderDevice.h"

namespace Stage {

std::vector<std::uint8_t> NullRenderDevice::ReadPixels() {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(_width) * _height * 4, 0);
    // Sets each alpha byte, making the black opaque.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return pixels;
}

bool NullRenderDevice::SavePng(const std::string& path, std::string& error) {
    error = "cannot write " + path + ": the null renderer draws no frames";
    return false;
}

}  // namespace Stage
