#pragma once
// RenderDevice: the drawing back end. The SDL implementation draws into a window (scaled to it,
// letterboxed) or, headless, into an offscreen software surface; the null one draws nothing.
// Every call takes screen pixels of the design screen (origin top left, y down).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawMesh.h"

namespace Stage {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    virtual void BeginFrame() = 0;
    /// Clears the colour of a viewport (the whole screen by default).
    virtual void Clear(Color color, std::optional<PixelRect> viewport = std::nullopt) = 0;
    /// Draws a mesh whose positions are already in screen pixels.
    virtual void Draw(const DrawMesh& mesh) = 0;
    /// Shows the frame (windowed) and keeps its pixels readable until the next BeginFrame.
    virtual void EndFrame() = 0;

    /// The last finished frame as RGBA8, rows top first.
    virtual std::vector<std::uint8_t> ReadPixels() = 0;
    /// Writes the last finished frame as a PNG. False (with the reason in `error`) on failure.
    virtual bool SavePng(const std::string& path, std::string& error) = 0;
};

}  // namespace Stage
