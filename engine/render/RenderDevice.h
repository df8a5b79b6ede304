#pragma once
// RenderDevice: the drawing back end. The SDL implementation draws straight into a window (scaled
// to it, letterboxed) or, headless, into an offscreen software surface; the null one draws nothing.
// Every call takes screen pixels of the design screen (origin top left, y down). Devices are
// made by CreateRenderDevice (RenderDeviceFactory.h).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawMesh.h"

namespace Stage {

class InputQueue;

/// The kinds of device (EngineOptions::renderBackend picks one).
enum class RenderBackend {
    Window,     // a resizable desktop window, the screen letterboxed into it
    Offscreen,  // headless: a software surface, every frame readable pixel-exact
    Null,       // draws nothing (reads back black)
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    /// The design screen in pixels (not the window's size).
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    /// True when the device shows its frames in a window.
    virtual bool HasWindow() const { return false; }

    /// Starts a frame: the whole screen is black until something is cleared or drawn.
    virtual void BeginFrame() = 0;
    /// Clears the colour of a viewport (the whole screen by default).
    virtual void Clear(Color color, std::optional<PixelRect> viewport = std::nullopt) = 0;
    /// Draws a mesh whose positions are already in screen pixels. Its clip, when set, is in
    /// screen pixels too, with x, y the upper left corner.
    virtual void Draw(const DrawMesh& mesh) = 0;
    /// Shows the frame (windowed) and keeps its pixels readable until the next BeginFrame.
    virtual void EndFrame() = 0;

    /// The pixels drawn so far in this frame inside `rect`, RGBA8 rows top first; empty when the
    /// device cannot read them back (post-processing then leaves the picture alone).
    virtual std::vector<std::uint8_t> ReadRegion(const PixelRect& rect) {
        (void)rect;
        return {};
    }
    /// False when the last frame went straight to a window and cannot be read back: the render
    /// system then draws the scene once more with capture on before reading.
    virtual bool KeepsLastFrame() const { return true; }
    /// While on, frames are drawn into a readable frame of the design size and not shown.
    virtual void SetCapture(bool capture) { (void)capture; }

    /// A picture of the whole frame kept on the device, for a part of the frame that stays the
    /// same from frame to frame (the render system's draw list keeps what a modal screen covers in
    /// it). BeginLayer sends the draws that follow into the layer until EndLayer, the layer
    /// cleared black unless `keep` (it then holds what was drawn into it before); false when the
    /// device keeps none or cannot now (kept pixels that no longer fit the frame, a frame being
    /// read). DrawLayer copies the layer over the whole frame; false when the layer no longer fits
    /// the frame (the window was resized): its draws are then to be made again.
    virtual bool BeginLayer(bool keep) {
        (void)keep;
        return false;
    }
    virtual void EndLayer() {}
    virtual bool DrawLayer() { return false; }

    /// The last finished frame as RGBA8, rows top first; Width() × Height() × 4 bytes.
    virtual std::vector<std::uint8_t> ReadPixels() = 0;
    /// Writes the last finished frame as a PNG. False (with the reason in `error`) on failure.
    virtual bool SavePng(const std::string& path, std::string& error) = 0;

    /// Windowed devices turn the window's pending events into input events (design-screen
    /// pixels) and set `quit` when the window was closed. Others do nothing.
    virtual void PumpEvents(InputQueue& queue, bool& quit) {
        (void)queue;
        (void)quit;
    }
    /// Textures the device holds for bitmaps (a figure for tests and benchmarks).
    virtual std::size_t CachedTextureCount() const { return 0; }
};

}  // namespace Stage
