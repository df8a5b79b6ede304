#pragma once
// DrawList: the device the render system draws through. It keeps a frame's clears and meshes until
// the frame is shown (or its pixels are read) and then hands the device only what can show:
//   - nothing beneath the last opaque draw that covers the whole screen (a camera's fill under a
//     full-screen picture, the menu under an opaque screen);
//   - a plain white picture drawn tinted (a dim) as a fill of its tint, without its texture;
//   - a frame that repeats most of the one before (a modal screen over the menu, a play frame
//     between two landings) is kept in the device's layer: only the boxes where draws changed
//     are drawn into it again, and the layer is copied to the screen; or, where that is cheaper,
//     the layer holds what lies below a part that keeps changing, which is drawn over its copy;
//   - a picture whose first raster is still being drawn by the raster workers waits for it (up
//     to a bound), so a screen's first frame shows it whole.
// It counts the pixels each frame drew and blended, for the frame log and the benchmarks.

#include <chrono>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace Stage {

class RasterWorker;

class DrawList : public RenderDevice {
public:
    /// `device` must outlive the list (or be swapped with SetDevice).
    explicit DrawList(RenderDevice& device) : _device(&device) {}
    void SetDevice(RenderDevice& device);

    /// How long a frame may wait for the first rasters of the pictures it shows.
    static constexpr std::chrono::milliseconds kFirstRasterWait{500};

    int Width() const override { return _device->Width(); }
    int Height() const override { return _device->Height(); }
    bool HasWindow() const override { return _device->HasWindow(); }
    void BeginFrame() override;
    void Clear(Color color, std::optional<PixelRect> viewport = std::nullopt) override;
    void Draw(const DrawMesh& mesh) override;
    /// Draws the frame so far as its end would (the layer may serve it), without showing it:
    /// what is read next is what the frame shows.
    void FinishFrame();
    void EndFrame() override;
    std::vector<std::uint8_t> ReadRegion(const PixelRect& rect) override;
    bool KeepsLastFrame() const override { return _device->KeepsLastFrame(); }
    void SetCapture(bool capture) override { _device->SetCapture(capture); }
    std::vector<std::uint8_t> ReadPixels() override { return _device->ReadPixels(); }
    bool SavePng(const std::string& path, std::string& error) override {
        return _device->SavePng(path, error);
    }
    void PumpEvents(InputQueue& queue, bool& quit) override { _device->PumpEvents(queue, quit); }
    std::size_t CachedTextureCount() const override { return _device->CachedTextureCount(); }

    /// True when nothing was cleared or drawn since BeginFrame.
    bool FrameEmpty() const { return _frameEmpty; }
    /// Drops the frame begun without showing it.
    void DiscardFrame() { _commands.clear(); }

    /// The pixels the last finished frame drew (fills included), and those of them it blended.
    std::int64_t PixelsDrawn() const { return _drawn; }
    std::int64_t PixelsBlended() const { return _blended; }
    /// Whether the last finished frame copied its lower part from the layer.
    bool UsedLayer() const { return _usedLayer; }

    /// One clear or mesh of the frame, in screen pixels.
    struct Command {
        bool clear = false;
        Color color;
        PixelRect rect;  // a clear's
        DrawMesh mesh;
        std::uint64_t revision = 0;  // the mesh bitmap's, when recorded
    };

private:
    /// Draws what is kept; `last` when the frame ends here (the layer may serve it then).
    void Flush(bool last);
    /// Draws the commands from `start` on through the layer; false (nothing drawn) when the
    /// layer cannot serve this frame.
    bool DrawThroughLayer(std::size_t start);
    void DrawCommands(std::size_t from, std::size_t to);
    /// Draws a command, or only its part inside `within`.
    void DrawCommand(const Command& command, const std::optional<PixelRect>& within);
    void Count(const Command& command);
    /// The first index worth drawing: that of the last opaque draw over the whole screen.
    std::size_t FirstShown() const;
    /// Whether the commands from `from` on cost enough pixels to be worth keeping in the layer.
    bool WorthALayer(std::size_t from) const;
    bool CoversScreen(const Command& command) const;
    std::int64_t PixelsOf(const Command& command) const;
    /// Whether the commands from `from` on pair up with the last frame's, clears with clears.
    bool SameKinds(std::size_t from) const;
    /// Which of them (counted from `from`) differ from the last frame's.
    std::vector<std::size_t> ChangedIndices(std::size_t from) const;
    /// The screen boxes (merged, none overlapping) where the changed commands below `end` were
    /// and are; null when they cover too much of the screen.
    std::optional<std::vector<PixelRect>> Boxes(std::size_t from, const std::vector<std::size_t>& changed,
                                                std::size_t end) const;
    /// The layer's end that costs the fewest pixels a frame with these changes, and that cost.
    std::pair<std::size_t, double> CheapestEnd(std::size_t from,
                                               const std::vector<std::size_t>& changed) const;
    /// The pixels of drawing those boxes again from the commands below `end`.
    double RedrawCost(std::size_t from, const std::vector<std::size_t>& changed, std::size_t end) const;
    double PixelsFrom(std::size_t from) const;
    static bool Same(const Command& a, const Command& b);
    void FillInFirstRasters();

    RenderDevice* _device;
    std::vector<Command> _commands;
    bool _frameEmpty = true;
    bool _flushedInFrame = false;
    std::int64_t _drawn = 0, _blended = 0;
    std::int64_t _frameDrawn = 0, _frameBlended = 0;
    bool _usedLayer = false;
    // What the device's layer holds (valid), or what the last frame would have put there (drawn
    // into the layer when the next frame repeats it).
    std::vector<Command> _layerKey;
    bool _layerValid = false;
    std::size_t _layerEnd = 0;  // how many of the frame's commands (from the first shown) it holds
};

}  // namespace Stage
