#pragma once
// Bitmap: RGBA8 pixels on the CPU side (rows top first). Pictures rasterise into bitmaps and glyph
// atlases grow inside one; meshes point at the bitmap they sample. The render back end keeps one
// texture per bitmap and uploads it again whenever its revision changes, so nothing above the back
// end ever holds a GPU object.

#include <cstdint>
#include <vector>

namespace Stage {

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
    }

private:
    static std::size_t PixelCount(int w, int h) {
        return w > 0 && h > 0 ? static_cast<std::size_t>(w) * static_cast<std::size_t>(h) : 0;
    }

    int _width;
    int _height;
    std::vector<std::uint8_t> _pixels;
    std::uint64_t _revision = 1;
};

}  // namespace Stage
