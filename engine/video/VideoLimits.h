#pragma once
// VideoLimits: how much of the frame a video file may take. A file is outside input (a house ad
// comes from a web host), so its picture size, the decoding work per game frame, the length of
// its sound and the wait for it to open are bounded whatever the file claims.

#include <cstdint>

namespace Stage {

struct VideoLimits {
    /// Pictures of more pixels are refused (a phone shows nothing that large).
    std::uint64_t maxSourcePixels = 1920u * 1920u;
    /// Pictures wider or taller are scaled down to fit, keeping their shape.
    int maxSide = 1280;
    /// Decoding work per game frame, in source pixels (at least one picture): when the video
    /// falls behind, only the latest due picture of that work is shown.
    std::uint64_t pixelsPerFrame = 1920u * 1088u;
    /// Packets read from the file per game frame, of any stream (a sound track with no more
    /// pictures is read through this many at a time).
    int packetsPerFrame = 256;
    /// Seconds of sound taken from the file; the rest of a longer track is not played.
    double maxSoundSeconds = 60;
    /// Seconds a decoder that opens in the background (the browser's) may take to have the first
    /// picture before the file counts as unplayable; a picture that stops that long while
    /// playing ends the video.
    double openSeconds = 10;
};

}  // namespace Stage
