#include "engine/app/FrameLog.h"

#include <iomanip>

#include "engine/platform/ProcessMemory.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderSystem.h"

namespace Stage {

FrameLog::FrameLog(Engine& engine, const std::string& path) : _engine(engine), _out(path, std::ios::trunc) {
    // At the start of each frame the one before is complete, its pacing wait included.
    _system = _engine.AddSystem(FramePhase::Input, [this] { Write(_engine.FrameCount() - 1); });
}

FrameLog::~FrameLog() {
    _engine.RemoveSystem(_system);
    Write(_engine.FrameCount());
}

void FrameLog::Write(std::int64_t finished) {
    if (!_out || finished <= _written) return;
    _written = finished;
    const auto* render = _engine.FindModule<RenderSystem>();
    _out << finished << ' ' << _engine.LastFrameWork() * 1000.0 << ' ' << Stage::ResidentMemoryKiB() << ' '
         << (render ? render->LastPresentSeconds() * 1000.0 : 0.0) << ' ' << Picture::TotalRasterCount()
         << ' ' << Picture::LargestRasterOvershoot() << ' ' << (render ? render->PixelsDrawn() : 0) << ' '
         << (render ? render->PixelsBlended() : 0) << ' ' << std::fixed << std::setprecision(3)
         << (render ? render->LastShownAtMs() : 0.0) << std::defaultfloat << '\n';
    _out.flush();  // whole lines on disk at any time: a browser's run never closes the file
}

}  // namespace Stage
