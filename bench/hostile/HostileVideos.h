#pragma once
// Hostile MP4 files for the hostile-host benchmark, encoded on the spot (FFmpeg's own MPEG-4 and
// AAC encoders), since no such file belongs in the repository: pictures far larger than a phone
// shows, pictures 15 µs apart, and an hour of silent sound under a short clip.

#include <filesystem>
#include <string>

namespace HostileVideos {

struct Spec {
    int width = 180, height = 320;
    int frames = 30;
    /// Picture spacing in 1/65535 s (the finest the MPEG-4 encoder takes): 1 is about 15 µs.
    int ticksPerFrame = 4369;  // 15 per second
    double soundSeconds = 0;   // silent mono AAC at 8 kHz under the pictures
};

/// Writes `spec` to `file`; false with the reason in `error`.
bool Write(const std::filesystem::path& file, const Spec& spec, std::string& error);

}  // namespace HostileVideos
