#include "engine/render/Picture.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/assets/ResourceStore.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/render/PictureDecoder.h"

namespace Stage {
namespace {

// Larger rasters are never worth it on a phone-sized screen and would only eat memory.
constexpr int kMaxRasterSide = 4096;
// A size not drawn for this many frames is let go; past the count the least recently drawn goes.
constexpr std::int64_t kUnusedFrames = 120;
constexpr std::size_t kMostRasters = 32;
// Loading draws this small, to learn that the document draws at all.
constexpr int kProbeSide = 16;

/// Whole pixels of a natural length, as the rasteriser rounds it.
int NaturalSide(float length) {
    return static_cast<int>(std::min(std::ceil(static_cast<double>(length)), 1e9));
}

bool LooksLikeSvg(const std::vector<std::uint8_t>& bytes) {
    const std::string head(bytes.begin(),
                           bytes.begin() + static_cast<long>(std::min<std::size_t>(bytes.size(), 4096)));
    return head.find("<svg") != std::string::npos;
}

bool LooksLikePng(const std::vector<std::uint8_t>& bytes) {
    return bytes.size() >= 4 && bytes[0] == 0x89 && bytes[1] == 'P' && bytes[2] == 'N' && bytes[3] == 'G';
}

std::string_view Text(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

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
        // The root tells the size; without it the size is what the rasteriser makes of it.
        const int probe = picture->_root ? kProbeSide : 0;
        std::string reason;
        const std::shared_ptr<Bitmap> drawn =
            picture->_decoder->RasteriseSvg(Text(bytes), probe, probe, reason);
        if (!drawn || drawn->Width() <= 0 || drawn->Height() <= 0) {
            error = "the SVG cannot be drawn: " + (drawn ? std::string("it has no size") : reason);
            return nullptr;
        }
        picture->_rasterCount = 1;
        picture->_rasterisedPixels = static_cast<std::int64_t>(drawn->Width()) * drawn->Height();
        picture->_width = picture->_root ? NaturalSide(picture->_root->width) : drawn->Width();
        picture->_height = picture->_root ? NaturalSide(picture->_root->height) : drawn->Height();
        picture->_source = std::move(bytes);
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
    if (!bitmap) bitmap = std::make_shared<Bitmap>(1, 1);
    picture->_width = bitmap->Width();
    picture->_height = bitmap->Height();
    picture->_decoded = std::move(bitmap);
    return picture;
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
    for (Raster& raster : _rasters) {
        if (raster.width != width || raster.height != height) continue;
        raster.lastUse = now;
        return raster.bitmap;
    }
    std::shared_ptr<const Bitmap> made = Rasterise(width, height);
    _rasters.push_back({width, height, made, now});
    LetUnusedGo(now);
    return made;
}

std::shared_ptr<const Bitmap> Picture::Rasterise(int width, int height) {
    // At the picture's own aspect, just covering the size: exact when the size has that aspect.
    const double scale = std::max(static_cast<double>(width) / _width, static_cast<double>(height) / _height);
    const int coverW = std::clamp(static_cast<int>(std::ceil(_width * scale - 1e-6)), 1, kMaxRasterSide);
    const int coverH = std::clamp(static_cast<int>(std::ceil(_height * scale - 1e-6)), 1, kMaxRasterSide);
    std::optional<std::string> stretched;
    if ((coverW > width + 1 || coverH > height + 1) && _root)
        stretched = StretchedSvg(Text(_source), *_root, width, height);
    std::string reason;
    const std::shared_ptr<const Bitmap> made =
        stretched ? _decoder->RasteriseSvg(*stretched, 0, 0, reason)
                  : _decoder->RasteriseSvg(Text(_source), coverW, coverH, reason);
    if (!made) {
        Console::Error("Picture " + ResourcePath() + " cannot be drawn at " + std::to_string(width) + "x" +
                       std::to_string(height) + ": " + reason);
        return std::make_shared<Bitmap>(width, height);  // transparent, never null
    }
    ++_rasterCount;
    _rasterisedPixels += static_cast<std::int64_t>(made->Width()) * made->Height();
    return made;
}

void Picture::LetUnusedGo(std::int64_t now) {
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
                             std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) {
                                 return static_cast<char>(std::tolower(c));
                             });
                             const Format format = ext == ".svg" ? Format::Svg : Format::Png;
                             std::string error;
                             auto picture = FromFile(resourcePath, format, std::move(bytes), error);
                             if (!picture) Console::Error("Picture " + file.string() + ": " + error);
                             return picture;
                         });
}

}  // namespace Stage
