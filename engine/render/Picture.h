#pragma once
// Picture: a sprite or texture asset loaded from an .svg or .png file of the resource store. SVG
// art is rasterised at the pixel size it is drawn at, so it stays crisp at any screen size; PNG
// pictures are decoded once and scaled by the back end. Loaded pictures are shared through the
// store; a picture may also be made in code from a bitmap (raw images, video frames).
//
// An SVG's natural size is read from its root element, never by drawing it at that size: a file
// may declare any size, and costs only what it is drawn at. Each size a picture is drawn at keeps
// its raster while it is in use (a screen may show one picture at many sizes each frame); sizes
// unused for a while are let go. The pixels come from the raster back end the picture was loaded
// under (RasterBackend.h): the art itself, or blank pixels of the very same sizes in runs that
// draw nothing.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/SvgRoot.h"

namespace Stage {

class PictureDecoder;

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

    /// Pixels for drawing at `width` × `height` screen pixels (at least 1 × 1, at most 4096 a
    /// side). SVG pictures are rasterised at that size, stretched when it is not the picture's
    /// aspect (a document whose viewBox has an aspect of its own is rasterised at its aspect,
    /// just covering the size instead); PNG and bitmap pictures always return their own pixels.
    /// Never null. With a raster worker (windowed runs) a new size is drawn on a worker thread;
    /// until it is ready the size drawn last stands in, scaled; for a first size, a placeholder
    /// that the frame waits on before it is shown (a bounded wait, DrawList).
    std::shared_ptr<const Bitmap> RasterAt(int width, int height);
    /// How many times, and how many pixels, this picture was rasterised (loading included).
    std::int64_t RasterCount() const { return _rasterCount; }
    std::int64_t RasterisedPixels() const { return _rasterisedPixels; }
    /// Every picture's rasterisations under the running engine so far (loading draws only an SVG
    /// without a readable root, to learn its size), and the most pixels by which a raster made for a
    /// size came out larger than that size on either side.
    static std::int64_t TotalRasterCount();
    static int LargestRasterOvershoot();

    /// Registers the loader for .svg and .png files with the engine's resource store.
    static void InstallLoader(class ResourceStore& store);

private:
    Picture(std::string resourcePath, Format format);
    struct Raster {
        int width, height;
        std::shared_ptr<const Bitmap> bitmap;
        std::int64_t lastUse;
    };
    struct Pending {
        int width, height;
        std::shared_ptr<class RasterJob> job;
        std::shared_ptr<const Bitmap> placeholder;  // drawn meanwhile, for a picture never drawn
    };
    /// The raster of that size when there is one (marked as used now), else null.
    std::shared_ptr<const Bitmap> Kept(int width, int height, std::int64_t now);
    /// Keeps a raster just made (a transparent one, with `error` logged, for null) and returns it.
    std::shared_ptr<const Bitmap> Keep(int width, int height, std::shared_ptr<const Bitmap> made,
                                       const std::string& error, std::int64_t now);
    /// A raster large enough to be drawn in bands, as a job of them; null when it is drawn whole.
    std::shared_ptr<class RasterJob> BandedJob(
        const class RasterWorker& worker, int width, int height,
        const std::function<std::shared_ptr<const Bitmap>(std::string&)>& whole) const;
    /// Asks the worker for that size (once) and returns what shows meanwhile.
    std::shared_ptr<const Bitmap> Later(class RasterWorker& worker, int width, int height);
    /// Keeps the rasters the worker has finished; draws the ones it gave up here. Called by the
    /// first use of the picture in a frame only, so every use within one frame shows the same.
    void TakeFinished(std::int64_t now);
    void LetUnusedGo(std::int64_t now);

    Format _format;
    const PictureDecoder* _decoder;  // the back end it was loaded with, for re-rasterising
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _source;  // SVG text, kept for re-rasterising
    std::optional<SvgRoot> _root;       // null: the size came from drawing it
    std::shared_ptr<Bitmap> _decoded;   // PNG or bitmap pixels
    std::vector<Raster> _rasters;
    std::vector<Pending> _pending;  // sizes a worker is drawing (windowed runs)
    std::int64_t _uses = 0;         // RasterAt calls, the clock without an engine
    std::int64_t _lastUse = -1;     // the clock's value at the last RasterAt
    std::int64_t _rasterCount = 0;
    std::int64_t _rasterisedPixels = 0;
};

/// What sprite swaps in animations talk to: anything that shows one picture (sprites, UI images).
class PictureHolder {
public:
    virtual ~PictureHolder() = default;
    virtual std::shared_ptr<Picture> GetPicture() const = 0;
    virtual void SetPicture(std::shared_ptr<Picture> picture) = 0;
};

}  // namespace Stage
