#pragma once
// FrameLog: --frame-log FILE, for the benchmarks. One line a frame, "frame work_ms rss_kib
// present_ms rasters overshoot_px drawn_px blended_px shown_at_ms": the main thread's time in that
// frame without its pacing wait, the process's resident memory after it, the part of that time
// spent presenting (waiting for the display), the SVG rasterisations made so far, the most pixels
// by which any raster so far came out larger than the size it was drawn for, the pixels the last
// drawn frame filled and of those blended (from its draw list), and when the window finished
// showing the frame, in milliseconds of the steady clock (0 when it showed none), so a benchmark
// times start-up to a shown frame without the process's end.

#include <cstdint>
#include <fstream>
#include <string>

#include "engine/core/Engine.h"

namespace Stage {

class FrameLog {
public:
    /// Opens `path` (truncating it) and logs every frame of `engine`, which must outlive this.
    FrameLog(Engine& engine, const std::string& path);
    /// Logs the last frame.
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    bool IsOpen() const { return _out.is_open(); }

private:
    void Write(std::int64_t finished);

    Engine& _engine;
    std::ofstream _out;
    Engine::SystemId _system = 0;
    std::int64_t _written = 0;
};

}  // namespace Stage
