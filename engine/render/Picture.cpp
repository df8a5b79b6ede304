#include "engine/render/Picture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>

#include "engine/assets/ResourceStore.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineScoped.h"
#include "engine/render/internal/PictureDecoder.h"
#include "engine/render/internal/RasterWorker.h"

namespace Stage {
namespace {

// Larger rasters are never worth it on a phone-sized screen and would only eat memory.
constexpr int kMaxRasterSide = 4096;
// A size not drawn for this many frames is let go; past the count the least recently drawn goes.
constexpr std::int64_t kUnusedFrames = 120;
constexpr std::size_t kMostRasters = 32;

// Pictures load on any thread; their rasters are kept on the main thread. The counts are the
// running engine's: back to zero when an engine starts and when it ends (its workers are done).
std::atomic<std::int64_t> gRasterCount{0};
std::atomic<int> gLargestOvershoot{0};
const bool gCountsScoped = (detail::AddEngineScopedReset([] {
                                gRasterCount = 0;
                                gLargestOvershoot = 0;
                            }),
                            true);

/// Whole pixels of a natural length, as the rasteriser rounds it.
int NaturalSide(float length) {
    // The cap comes before the cast because a double beyond int's range has no defined conversion.
    // A length of 10.2 gives 11.
    return static_cast<int>(std::min(std::ceil(static_cast<double>(length)), 1e9));
}

bool LooksLikeSvg(const std::vector<std::uint8_t>& bytes) {
    // Only the first 4096 bytes are searched, so the opening svg tag has to appear within them, in
    // lower case.
    const std::string head(bytes.begin(),
                           bytes.begin() + static_cast<long>(std::min<std::size_t>(bytes.size(), 4096)));
    return head.find("<svg") != std::string::npos;
}

bool LooksLikePng(const std::vector<std::uint8_t>& bytes) {
    return bytes.size() >= 4 && bytes[0] == 0x89 && bytes[1] == 'P' && bytes[2] == 'N' && bytes[3] == 'G';
}

// A view, not a copy: the vector must outlive it and stay unchanged meanwhile.
std::string_view Text(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// The document drawn at `width` × `height`: at its own aspect, just covering the size (exact when
/// the size has that aspect), or stretched to it when covering would draw well past it. Touches
/// only its arguments (decoders are stateless), so a worker thread may call it.
std::shared_ptr<const Bitmap> DrawSvgAt(const PictureDecoder& decoder,
                                        const std::vector<std::uint8_t>& source,
                                        const std::optional<SvgRoot>& root, int naturalW, int naturalH,
                                        int width, int height, std::string& error) {
    // The larger ratio makes the drawing cover the size: a 100 x 50 document asked for at 200 x
    // 200 has ratios 2 and 4, so it comes to 400 x 200. The 1e-6 taken off before rounding up
    // keeps floating-point noise from adding a pixel to an exact fit.
    const double scale =
        std::max(static_cast<double>(width) / naturalW, static_cast<double>(height) / naturalH);
    const int coverW = std::clamp(static_cast<int>(std::ceil(naturalW * scale - 1e-6)), 1, kMaxRasterSide);
    const int coverH = std::clamp(static_cast<int>(std::ceil(naturalH * scale - 1e-6)), 1, kMaxRasterSide);
    std::optional<std::string> stretched;
    // One pixel over passes as rounding. Beyond that, as with 400 against 200, the document is
    // stretched, provided its root could be read; if no stretched text results, the covering size
    // is used after all.
    if ((coverW > width + 1 || coverH > height + 1) && root)
        stretched = StretchedSvg(Text(source), *root, width, height);
    return stretched ? decoder.RasteriseSvg(*stretched, 0, 0, error)
                     : decoder.RasteriseSvg(Text(source), coverW, coverH, error);
}

/// Where a raster of the document at `width` × `height` comes from: its size, and the box of the
/// document's own units it shows (upper left, units a pixel across and down), as DrawSvgAt draws
/// it. Null when that cannot be said exactly (a viewBox kept at its aspect inside a natural size
/// of another), and such a raster is drawn whole.
struct SvgLayout {
    int width = 0, height = 0;
    float x = 0, y = 0, unitsX = 1, unitsY = 1;
};

std::optional<SvgLayout> LayoutOf(const SvgRoot& root, int naturalW, int naturalH, int width, int height) {
    const float viewW = root.hasViewBox ? root.viewWidth : root.width;
    const float viewH = root.hasViewBox ? root.viewHeight : root.height;
    SvgLayout layout;
    layout.x = root.hasViewBox ? root.viewX : 0;
    layout.y = root.hasViewBox ? root.viewY : 0;
    const double scale =
        std::max(static_cast<double>(width) / naturalW, static_cast<double>(height) / naturalH);
    const int coverW = std::clamp(static_cast<int>(std::ceil(naturalW * scale - 1e-6)), 1, kMaxRasterSide);
    const int coverH = std::clamp(static_cast<int>(std::ceil(naturalH * scale - 1e-6)), 1, kMaxRasterSide);
    const bool sameShape = root.width / viewW == root.height / viewH;
    if (coverW > width + 1 || coverH > height + 1) {
        // Stretched to the size (StretchedSvg).
        if (!sameShape && !root.stretches) return std::nullopt;
        layout.width = width, layout.height = height;
        layout.unitsX = viewW / static_cast<float>(width), layout.unitsY = viewH / static_cast<float>(height);
        return layout;
    }
    // Drawn at its own aspect to cover the size: the rasteriser's scale and size.
    if (!sameShape && !root.stretches) return std::nullopt;
    const float fit =
        std::min(static_cast<float>(coverW) / root.width, static_cast<float>(coverH) / root.height);
    layout.width = static_cast<int>(std::ceil(root.width * fit));
    layout.height = static_cast<int>(std::ceil(root.height * fit));
    layout.unitsX = viewW / (root.width * fit), layout.unitsY = viewH / (root.height * fit);
    return layout;
}

/// A raster this large is drawn in bands by several workers at once (a full-screen background).
constexpr std::int64_t kBandPixels = 256 * 512;

/// The bands of a raster of `layout`, each a document of its own drawn at its natural size, and
/// what puts them together (drawing the picture whole should a band come out of another size).
std::vector<RasterJob::Draw> Bands(const PictureDecoder& decoder, const std::vector<std::uint8_t>& source,
                                   const SvgRoot& root, const SvgLayout& layout, int count) {
    std::vector<RasterJob::Draw> bands;
    for (int i = 0; i < count; ++i) {
        const int top = layout.height * i / count, bottom = layout.height * (i + 1) / count;
        std::optional<std::string> band =
            SvgWindow(Text(source), root, layout.x, layout.y + static_cast<float>(top) * layout.unitsY,
                      static_cast<float>(layout.width) * layout.unitsX,
                      static_cast<float>(bottom - top) * layout.unitsY, layout.width, bottom - top);
        if (!band) return {};
        bands.push_back([decoder = &decoder,
                         band = std::move(*band)](std::string& error) -> std::shared_ptr<const Bitmap> {
            return decoder->RasteriseSvg(band, 0, 0, error);
        });
    }
    return bands;
}

/// The bands one below the other, each let go once copied; null when they do not make up a
/// `width` × `height` raster.
std::shared_ptr<const Bitmap> Stacked(std::vector<std::shared_ptr<const Bitmap>>& bands, int width,
                                      int height) {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * height * 4);
    for (auto& band : bands) {
        if (band->Width() != width) return nullptr;
        pixels.insert(pixels.end(), band->Pixels().begin(), band->Pixels().end());
        band.reset();
    }
    if (pixels.size() != static_cast<std::size_t>(width) * height * 4) return nullptr;
    return std::make_shared<Bitmap>(width, height, std::move(pixels));
}

}  // namespace

// The decoder is chosen from the back end current at construction and kept, so later drawings use
// the same one even if the back end has changed. Only its address is held, so it must outlive the
// picture and its jobs.
Picture::Picture(std::string resourcePath, Format format)
    : Asset(std::move(resourcePath), AssetKind::Picture),
      _format(format),
      _decoder(&PictureDecoderFor(CurrentRasterBackend())) {}

std::shared_ptr<Picture> Picture::FromFile(const std::string& resourcePath, Format format,
                                           std::vector<std::uint8_t> bytes, std::string& error) {
    error.clear();
    if (bytes.empty()) {
        error = "the file is empty";
        return nullptr;
    }
    std::shared_ptr<Picture> picture(new Picture(resourcePath, format));
    if (format == Format::Svg) {
        // The parser accepts almost any text, so insist on an <svg> element first.
        if (!LooksLikeSvg(bytes)) {
            error = "not an SVG document";
            return nullptr;
        }
        picture->_root = ReadSvgRoot(Text(bytes));
        picture->_source = std::move(bytes);
        // The root tells the size, and loading draws nothing; without one the size is what the
        // rasteriser makes of the document at its own size.
        if (picture->_root) {
            picture->_width = NaturalSide(picture->_root->width);
            picture->_height = NaturalSide(picture->_root->height);
            return picture;
        }
        std::string reason;
        const std::shared_ptr<Bitmap> drawn =
            picture->_decoder->RasteriseSvg(Text(picture->_source), 0, 0, reason);
        if (!drawn || drawn->Width() <= 0 || drawn->Height() <= 0) {
            error = "the SVG cannot be drawn: " + (drawn ? std::string("it has no size") : reason);
            return nullptr;
        }
        picture->_rasterCount = 1;
        gRasterCount.fetch_add(1, std::memory_order_relaxed);
        picture->_rasterisedPixels = static_cast<std::int64_t>(drawn->Width()) * drawn->Height();
        picture->_width = drawn->Width();
        picture->_height = drawn->Height();
        return picture;
    }
    if (format == Format::Png) {
        if (!LooksLikePng(bytes)) {
            error = "not a PNG file";
            return nullptr;
        }
        std::string reason;
        picture->_decoded = picture->_decoder->DecodePng(bytes, reason);
        if (!picture->_decoded) {
            error = "the PNG cannot be decoded: " + reason;
            return nullptr;
        }
        picture->_width = picture->_decoded->Width();
        picture->_height = picture->_decoded->Height();
        return picture;
    }
    error = "a bitmap picture is made with FromBitmap";
    return nullptr;
}

std::shared_ptr<Picture> Picture::FromBitmap(const std::string& name, std::shared_ptr<Bitmap> bitmap) {
    std::shared_ptr<Picture> picture(new Picture(name, Format::Bitmap));
    // With a 1 x 1 bitmap in place of null, the size can be read below and RasterAt has something
    // to return.
    if (!bitmap) bitmap = std::make_shared<Bitmap>(1, 1);
    picture->_width = bitmap->Width();
    picture->_height = bitmap->Height();
    picture->_decoded = std::move(bitmap);
    return picture;
}

std::int64_t Picture::TotalRasterCount() {
    return gRasterCount.load(std::memory_order_relaxed);
}

int Picture::LargestRasterOvershoot() {
    return gLargestOvershoot.load(std::memory_order_relaxed);
}

std::shared_ptr<const Bitmap> Picture::RasterAt(int width, int height) {
    if (_format != Format::Svg) {
        if (_decoded) return _decoded;
        return std::make_shared<Bitmap>(1, 1);
    }
    width = std::clamp(width, 1, kMaxRasterSide);
    height = std::clamp(height, 1, kMaxRasterSide);
    ++_uses;
    const std::int64_t now = Engine::Exists() ? Engine::Current().FrameCount() : _uses;
    const bool firstUseThisFrame = now != _lastUse;
    _lastUse = now;
    // Finished rasters are taken up at one point of the frame, the picture's first use, so what a
    // frame shows never depends on how fast a worker was.
    if (firstUseThisFrame && !_pending.empty()) TakeFinished(now);
    if (const auto kept = Kept(width, height, now)) return kept;
    if (RasterWorker* worker = RasterWorker::OfCurrentEngine()) return Later(*worker, width, height);
    std::string error;
    std::shared_ptr<const Bitmap> made =
        DrawSvgAt(*_decoder, _source, _root, _width, _height, width, height, error);
    return Keep(width, height, std::move(made), error, now);
}

std::shared_ptr<const Bitmap> Picture::Kept(int width, int height, std::int64_t now) {
    for (Raster& raster : _rasters) {
        if (raster.width != width || raster.height != height) continue;
        raster.lastUse = now;
        return raster.bitmap;
    }
    return nullptr;
}

std::shared_ptr<const Bitmap> Picture::Keep(int width, int height, std::shared_ptr<const Bitmap> made,
                                            const std::string& error, std::int64_t now) {
    if (made) {
        ++_rasterCount;
        gRasterCount.fetch_add(1, std::memory_order_relaxed);
        // The larger excess of the two sides counts: 401 x 200 made for 400 x 200 gives 1.
        const int over = std::max(made->Width() - width, made->Height() - height);
        if (over > gLargestOvershoot.load(std::memory_order_relaxed))  // kept on the main thread only
            gLargestOvershoot.store(over, std::memory_order_relaxed);
        _rasterisedPixels += static_cast<std::int64_t>(made->Width()) * made->Height();
    } else {
        // The blank that replaces a failed drawing is cached like any other raster. The error is
        // thus logged once, not on every call, and comes again only if the entry is let go and the
        // size is asked for anew.
        Console::Error("Picture " + ResourcePath() + " cannot be drawn at " + std::to_string(width) + "x" +
                       std::to_string(height) + ": " + error);
        made = std::make_shared<Bitmap>(width, height);  // transparent, never null
    }
    _rasters.push_back({width, height, made, now});
    LetUnusedGo(now);
    return made;
}

std::shared_ptr<const Bitmap> Picture::Later(RasterWorker& worker, int width, int height) {
    auto pending = std::find_if(_pending.begin(), _pending.end(),
                                [&](const Pending& p) { return p.width == width && p.height == height; });
    if (pending == _pending.end()) {
        RasterJob::Draw whole = [decoder = _decoder, source = _source, root = _root, w = _width, h = _height,
                                 width, height](std::string& error) {
            return DrawSvgAt(*decoder, source, root, w, h, width, height, error);
        };
        auto job = BandedJob(worker, width, height, whole);
        if (!job) job = std::make_shared<RasterJob>(std::move(whole));
        // Sizes asked for in passing (a picture growing frame by frame) give way to newer ones.
        if (_pending.size() >= kMostRasters) _pending.erase(_pending.begin());
        _pending.push_back({width, height, job, nullptr});
        worker.Submit(job);
        pending = std::prev(_pending.end());
    }
    // Until it comes, the size drawn last stands in, scaled.
    const auto latest =
        std::max_element(_rasters.begin(), _rasters.end(),
                         [](const Raster& a, const Raster& b) { return a.lastUse < b.lastUse; });
    if (latest != _rasters.end()) return latest->bitmap;
    // Never drawn: a placeholder the frame about to be shown waits on for the raster itself.
    if (!pending->placeholder) {
        pending->placeholder = std::make_shared<Bitmap>(1, 1);
        worker.Promise(pending->placeholder, pending->job);
    }
    return pending->placeholder;
}

std::shared_ptr<RasterJob> Picture::BandedJob(const RasterWorker& worker, int width, int height,
                                              const RasterJob::Draw& whole) const {
    const std::int64_t pixels = static_cast<std::int64_t>(width) * height;
    // Two bands a thread (the one waiting for the first raster draws bands too): art is rarely
    // as dense at the top as at the bottom, and a thread done early takes another band.
    const int count =
        static_cast<int>(std::min<std::int64_t>(pixels / kBandPixels, 2 * (worker.Threads() + 1)));
    if (count < 2 || !_root) return nullptr;
    const std::optional<SvgLayout> layout = LayoutOf(*_root, _width, _height, width, height);
    if (!layout || layout->height < count) return nullptr;
    std::vector<RasterJob::Draw> bands = Bands(*_decoder, _source, *_root, *layout, count);
    if (bands.empty()) return nullptr;
    return std::make_shared<RasterJob>(
        std::move(bands),
        [whole, w = layout->width, h = layout->height](std::vector<std::shared_ptr<const Bitmap>>& drawn) {
            if (auto stacked = Stacked(drawn, w, h)) return stacked;
            std::string error;
            return whole(error);
        });
}

void Picture::TakeFinished(std::int64_t now) {
    std::vector<Pending> pending;
    // Emptying the list first lets unfinished jobs go back in their old order, which Later relies
    // on when it drops the front entry as the oldest.
    pending.swap(_pending);
    for (Pending& p : pending) {
        if (p.job->Ready()) {
            // A null result needs no check here: Keep logs the error and stores a blank.
            Keep(p.width, p.height, p.job->Result(), p.job->Error(), now);
        } else if (p.job->Abandoned()) {
            // An abandoned job is drawn here, on the calling thread, so that its size does not
            // stay pending.
            std::string error;
            Keep(p.width, p.height,
                 DrawSvgAt(*_decoder, _source, _root, _width, _height, p.width, p.height, error), error, now);
        } else {
            _pending.push_back(std::move(p));
        }
    }
}

void Picture::LetUnusedGo(std::int64_t now) {
    // Age is checked before the count: at frame 500 a raster last used at 379 goes (121 > 120) and
    // one used at 380 stays. Only the cache's reference is dropped, so a bitmap still held
    // elsewhere lives on.
    std::erase_if(_rasters, [now](const Raster& r) { return now - r.lastUse > kUnusedFrames; });
    while (_rasters.size() > kMostRasters)
        _rasters.erase(
            std::min_element(_rasters.begin(), _rasters.end(),
                             [](const Raster& a, const Raster& b) { return a.lastUse < b.lastUse; }));
}

void Picture::InstallLoader(ResourceStore& store) {
    store.RegisterLoader(AssetKind::Picture,
                         [](const std::filesystem::path& file, const std::string& resourcePath) -> AssetPtr {
                             const std::optional<std::string> text = ResourceStore::ReadFile(file);
                             if (!text) return nullptr;
                             std::vector<std::uint8_t> bytes(text->begin(), text->end());
                             std::string ext = file.extension().string();
                             // Taking the character as unsigned matters: tolower is undefined for
                             // negative values other than EOF, which a plain char may hold.
                             std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) {
                                 return static_cast<char>(std::tolower(c));
                             });
                             // Any extension but .svg, in either case, is treated as PNG; FromFile
                             // then refuses bytes without the PNG signature.
                             const Format format = ext == ".svg" ? Format::Svg : Format::Png;
                             std::string error;
                             auto picture = FromFile(resourcePath, format, std::move(bytes), error);
                             if (!picture) Console::Error("Picture " + file.string() + ": " + error);
                             return picture;
                         });
}

}  // namespace Stage
