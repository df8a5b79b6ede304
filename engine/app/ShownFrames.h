#pragma once
// ShownFrames: --shown-frames DIR, for the benchmark that looks for the first whole frame. Each
// frame the window shows is written as DIR/<frame>.rgba: the design screen's RGBA8 pixels, rows
// top first, read back just before the frame is shown (which costs time: not for timed runs).

#include <string>

namespace Stage {
class RenderSystem;
}

namespace Stage {

/// Creates `dir` and has `render` write every shown frame into it. False when it cannot be made.
bool WriteShownFrames(RenderSystem& render, const std::string& dir);

}  // namespace Stage
