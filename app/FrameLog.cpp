#include "app/FrameLog.h"

#include <unistd.h>

#include <cstdio>

#include "engine/render/RenderSystem.h"

namespace Lumbra {
namespace {

/// Resident memory in KiB, from the kernel's own accounting; 0 where it cannot be read.
long ResidentKiB() {
    long pages = 0, resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    const bool read = std::fscanf(statm, "%ld %ld", &pages, &resident) == 2;
    std::fclose(statm);
    return read ? resident * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

}  // namespace

FrameLog::FrameLog(Stage::Engine& engine, const std::string& path)
    : _engine(engine), _out(path, std::ios::trunc) {
    // At the start of each frame the one before is complete, its pacing wait included.
    _system = _engine.AddSystem(Stage::FramePhase::Input, [this] { Write(_engine.FrameCount() - 1); });
}

FrameLog::~FrameLog() {
    _engine.RemoveSystem(_system);
    // No further Input phase will come to report the current frame, so it is written here, after
    // the system that captures this has been removed.
    Write(_engine.FrameCount());
}

void FrameLog::Write(std::int64_t finished) {
    if (!_out || finished <= _written) return;
    _written = finished;
    const auto* render = _engine.FindModule<Stage::RenderSystem>();
    _out << finished << ' ' << _engine.LastFrameWork() * 1000.0 << ' ' << ResidentKiB() << ' '
         << (render ? render->LastPresentSeconds() * 1000.0 : 0.0) << '\n';
}

}  // namespace Lumbra
