#pragma once
// Bitmap: RGBA8 pixels on the CPU side (rows top first). Pictures rasterise into bitmaps and glyph
// atlases grow inside one; meshes point at the bitmap they sample. The render back end keeps one
// texture per bitmap and uploads it again whenever its revision changes (only the part that
// changed, when the bitmap can tell), so nothing above the back end ever holds a GPU object.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace Stage {

/// A rectangle of a bitmap's pixels, (x, y) its upper left corner.
struct BitmapBox {
    int x = 0, y = 0, width = 0, height = 0;
};

class Bitmap {
public:
    Bitmap(int width, int height)
        : _width(width), _height(height), _pixels(PixelCount(width, height) * 4, 0) {}
    Bitmap(int width, int height, std::vector<std::uint8_t> rgba)
        : _width(width), _height(height), _pixels(std::move(rgba)) {
        _pixels.resize(PixelCount(width, height) * 4, 0);
    }

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    /// Bumped by every change; back ends compare it with what they uploaded.
    std::uint64_t Revision() const { return _revision; }

    /// The box holding every change made after `revision` (empty when there was none); null when
    /// the bitmap no longer knows that far back.
    std::optional<BitmapBox> ChangedSince(std::uint64_t revision) const {
        if (revision == _revision) return BitmapBox{};
        if (revision == 0 || revision > _revision || _changes.empty() ||
            _changes.front().revision > revision + 1)
            return std::nullopt;
        int x0 = _width, y0 = _height, x1 = 0, y1 = 0;
        for (const Change& c : _changes) {
            if (c.revision <= revision) continue;
            x0 = std::min(x0, c.box.x), y0 = std::min(y0, c.box.y);
            x1 = std::max(x1, c.box.x + c.box.width), y1 = std::max(y1, c.box.y + c.box.height);
        }
        return x1 > x0 && y1 > y0 ? BitmapBox{x0, y0, x1 - x0, y1 - y0} : BitmapBox{};
    }

    /// Whether every pixel is fully opaque, and whether every one is opaque white (drawn tinted,
    /// such a bitmap is a plain fill of the tint). Worked out on first asking after a change.
    bool Opaque() const { return Facts().opaque; }
    bool PlainWhite() const { return Facts().white; }
    /// A box of opaque pixels about the middle (empty when the middle is not opaque): what a
    /// rounded panel hides whatever lies beneath. Worked out like the two above.
    BitmapBox OpaqueMiddle() const { return Facts().middle; }

    /// Writes a w × h block of RGBA8 pixels with its upper left corner at (x, y).
    void Write(int x, int y, int w, int h, const std::uint8_t* rgba) {
        for (int row = 0; row < h; ++row) {
            const int ty = y + row;
            if (ty < 0 || ty >= _height) continue;
            for (int col = 0; col < w; ++col) {
                const int tx = x + col;
                if (tx < 0 || tx >= _width) continue;
                const std::size_t dst = (static_cast<std::size_t>(ty) * _width + tx) * 4;
                const std::size_t src = (static_cast<std::size_t>(row) * w + col) * 4;
                for (int c = 0; c < 4; ++c) _pixels[dst + c] = rgba[src + c];
            }
        }
        ++_revision;
        const int x0 = std::clamp(x, 0, _width), y0 = std::clamp(y, 0, _height);
        const int x1 = std::clamp(x + std::max(w, 0), 0, _width),
                  y1 = std::clamp(y + std::max(h, 0), 0, _height);
        if (_changes.size() == kChangesKept) _changes.erase(_changes.begin());
        _changes.push_back({_revision, {x0, y0, x1 - x0, y1 - y0}});
    }

private:
    struct PixelFacts {
        std::uint64_t revision = 0;  // 0: not worked out yet
        bool opaque = false, white = false;
        BitmapBox middle;
    };

    const PixelFacts& Facts() const {
        if (_facts.revision == _revision) return _facts;
        _facts = {_revision, !_pixels.empty(), !_pixels.empty(), {}};
        for (std::size_t i = 0; i < _pixels.size() && _facts.opaque; i += 4) {
            _facts.opaque = _pixels[i + 3] == 255;
            _facts.white = _facts.white && _facts.opaque && _pixels[i] == 255 && _pixels[i + 1] == 255 &&
                           _pixels[i + 2] == 255;
        }
        _facts.white = _facts.white && _facts.opaque;
        _facts.middle = _facts.opaque ? BitmapBox{0, 0, _width, _height} : FindOpaqueMiddle();
        return _facts;
    }

    bool OpaqueAt(int x, int y) const {
        return _pixels[(static_cast<std::size_t>(y) * _width + x) * 4 + 3] == 255;
    }

    /// The opaque runs through the middle row and column, inset until the whole box is opaque
    /// (rounded corners), or nothing past a quarter of the smaller side.
    BitmapBox FindOpaqueMiddle() const {
        if (_width <= 0 || _height <= 0 || !OpaqueAt(_width / 2, _height / 2)) return {};
        int x0 = _width / 2, x1 = x0 + 1, y0 = _height / 2, y1 = y0 + 1;
        while (x0 > 0 && OpaqueAt(x0 - 1, _height / 2)) --x0;
        while (x1 < _width && OpaqueAt(x1, _height / 2)) ++x1;
        while (y0 > 0 && OpaqueAt(_width / 2, y0 - 1)) --y0;
        while (y1 < _height && OpaqueAt(_width / 2, y1)) ++y1;
        const int step = std::max(1, std::min(x1 - x0, y1 - y0) / 64), most = std::min(x1 - x0, y1 - y0) / 4;
        for (int inset = 0; inset <= most; inset += step) {
            bool whole = true;
            for (int y = y0 + inset; y < y1 - inset && whole; ++y)
                for (int x = x0 + inset; x < x1 - inset && whole; ++x) whole = OpaqueAt(x, y);
            if (whole) return {x0 + inset, y0 + inset, x1 - x0 - 2 * inset, y1 - y0 - 2 * inset};
        }
        return {};
    }

    static std::size_t PixelCount(int w, int h) {
        return w > 0 && h > 0 ? static_cast<std::size_t>(w) * static_cast<std::size_t>(h) : 0;
    }

    struct Change {
        std::uint64_t revision;
        BitmapBox box;
    };
    static constexpr std::size_t kChangesKept = 64;

    int _width;
    int _height;
    std::vector<std::uint8_t> _pixels;
    std::uint64_t _revision = 1;
    std::vector<Change> _changes;  // the latest writes, oldest first
    mutable PixelFacts _facts;     // read and kept on the drawing thread only
};

}  // namespace Stage
