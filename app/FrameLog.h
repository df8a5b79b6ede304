#pragma once
// FrameLog: --frame-log FILE, for the benchmarks. One line a frame, "frame work_ms rss_kib": the
// main thread's work in that frame (the frame without its pacing wait) and the process's resident
// memory after it.

#include <cstdint>
#include <fstream>
#include <string>

#include "engine/core/Engine.h"

namespace Lumbra {

class FrameLog {
public:
    /// Opens `path` (truncating it) and logs every frame of `engine`, which must outlive this.
    FrameLog(Stage::Engine& engine, const std::string& path);
    /// Logs the last frame.
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    bool IsOpen() const { return _out.is_open(); }

private:
    void Write(std::int64_t finished);

    Stage::Engine& _engine;
    std::ofstream _out;
    Stage::Engine::SystemId _system = 0;
    std::int64_t _written = 0;
};

}  // namespace Lumbra
