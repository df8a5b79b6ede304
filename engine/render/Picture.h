#pragma once
// Picture: a sprite or texture asset loaded from an .svg or .png file of the resource store. SVG
// art is rasterised at the pixel size it is drawn at, so it stays crisp at any screen size; PNG
// pictures are decoded once and scaled by the back end. Loaded pictures are shared through the
// store; a picture may also be made in code from a bitmap (raw images, video frames).

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace Stage {

class Picture : public Asset {
public:
    enum class Format { Svg, Png, Bitmap };

    /// World units per picture pixel is 1 / PixelsPerUnit for sprites.
    static constexpr float PixelsPerUnit = 100.0f;

    /// Decodes `bytes` (the file's content). Returns null, with the reason in `error`, for data
    /// that is not a picture of that format.
    static std::shared_ptr<Picture> FromFile(const std::string& resourcePath, Format format,
                                             std::vector<std::uint8_t> bytes, std::string& error);
    /// A picture over pixels made in code; changes to the bitmap show on the next frame.
    static std::shared_ptr<Picture> FromBitmap(const std::string& name, std::shared_ptr<Bitmap> bitmap);

    Format GetFormat() const { return _format; }
    /// The picture's own size in pixels (an SVG's width and height, a PNG's pixels).
    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }

    /// Pixels for drawing at about `width` × `height` screen pixels. SVG pictures are rasterised
    /// at their own aspect, just large enough to cover that size (rounded up, at least 1 × 1; the
    /// same as the size asked for when it has the picture's aspect), and the last few sizes are
    /// kept; PNG and bitmap pictures always return their own pixels. Never null.
    std::shared_ptr<const Bitmap> RasterAt(int width, int height);

    /// Registers the loader for .svg and .png files with the engine's resource store.
    static void InstallLoader(class ResourceStore& store);

private:
    Picture(std::string resourcePath, Format format);

    Format _format;
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _source;  // SVG text, kept for re-rasterising
    std::shared_ptr<Bitmap> _decoded;   // PNG or bitmap pixels
    std::vector<std::pair<std::pair<int, int>, std::shared_ptr<const Bitmap>>> _rasters;  // newest last
};

/// What sprite swaps in animations talk to: anything that shows one picture (sprites, UI images).
class PictureHolder {
public:
    virtual ~PictureHolder() = default;
    virtual std::shared_ptr<Picture> GetPicture() const = 0;
    virtual void SetPicture(std::shared_ptr<Picture> picture) = 0;
};

}  // namespace Stage
