/*
 * Makes the folder, then gives the renderer a callback that writes the pixels of each frame it
 * receives to a raw file named by frame number.
 */
#include "engine/app/ShownFrames.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/render/RenderSystem.h"

namespace Stage {

bool WriteShownFrames(RenderSystem& render, const std::string& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error || !std::filesystem::is_directory(dir)) return false;
    // The folder name is captured by value because the callback is used after this call has
    // returned.
    render.SetShownFrameSink([dir](std::int64_t frame, const std::vector<std::uint8_t>& pixels) {
        std::ofstream out(std::filesystem::path(dir) / (std::to_string(frame) + ".rgba"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
    });
    return true;
}

}  // namespace Stage
