#include "engine/render/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "engine/assets/ResourceStore.h"
#include "engine/core/Console.h"

namespace Stage {
namespace {

constexpr std::size_t kKeptRasters = 4;
// Larger rasters are never worth it on a phone-sized screen and would only eat memory.
constexpr int kMaxRasterSide = 4096;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Copies a decoded surface into RGBA8 bytes (R, G, B, A in memory).
std::shared_ptr<Bitmap> ToBitmap(SDL_Surface* surface) {
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return nullptr;
    const int w = rgba->w, h = rgba->h;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
    SDL_LockSurface(rgba.get());
    for (int y = 0; y < h; ++y)
        std::memcpy(
            pixels.data() + static_cast<std::size_t>(y) * w * 4,
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
            static_cast<std::size_t>(w) * 4);
    SDL_UnlockSurface(rgba.get());
    return std::make_shared<Bitmap>(w, h, std::move(pixels));
}

SurfacePtr RasteriseSvg(const std::vector<std::uint8_t>& svg, int width, int height) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) return nullptr;
    SurfacePtr surface(IMG_LoadSizedSVG_RW(rw, width, height));
    SDL_RWclose(rw);
    return surface;
}

bool LooksLikeSvg(const std::vector<std::uint8_t>& bytes) {
    const std::string head(bytes.begin(),
                           bytes.begin() + static_cast<long>(std::min<std::size_t>(bytes.size(), 4096)));
    return head.find("<svg") != std::string::npos;
}

}  // namespace

Picture::Picture(std::string resourcePath, Format format)
    : Asset(std::move(resourcePath), AssetKind::Picture), _format(format) {}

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
        SurfacePtr natural = RasteriseSvg(bytes, 0, 0);
        if (!natural || natural->w <= 0 || natural->h <= 0) {
            error = std::string("the SVG cannot be drawn: ") + (natural ? "it has no size" : IMG_GetError());
            return nullptr;
        }
        picture->_width = natural->w;
        picture->_height = natural->h;
        picture->_source = std::move(bytes);
        return picture;
    }
    if (format == Format::Png) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        if (!rw || !IMG_isPNG(rw)) {
            if (rw) SDL_RWclose(rw);
            error = "not a PNG file";
            return nullptr;
        }
        SurfacePtr decoded(IMG_LoadTyped_RW(rw, 1, "PNG"));
        if (!decoded) {
            error = std::string("the PNG cannot be decoded: ") + IMG_GetError();
            return nullptr;
        }
        picture->_decoded = ToBitmap(decoded.get());
        if (!picture->_decoded) {
            error = std::string("the PNG cannot be converted: ") + SDL_GetError();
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
    // The rasteriser keeps the picture's aspect: ask for the size that covers both sides, so a
    // sprite stretched one way is still sharp along its long side.
    const double scale = std::max(static_cast<double>(std::max(width, 1)) / _width,
                                  static_cast<double>(std::max(height, 1)) / _height);
    width = std::clamp(static_cast<int>(std::ceil(_width * scale - 1e-6)), 1, kMaxRasterSide);
    height = std::clamp(static_cast<int>(std::ceil(_height * scale - 1e-6)), 1, kMaxRasterSide);
    const std::pair<int, int> key{width, height};
    for (auto it = _rasters.begin(); it != _rasters.end(); ++it) {
        if (it->first != key) continue;
        auto found = *it;
        _rasters.erase(it);
        _rasters.push_back(found);  // most recently used last
        return found.second;
    }
    std::shared_ptr<const Bitmap> made;
    if (SurfacePtr surface = RasteriseSvg(_source, width, height)) made = ToBitmap(surface.get());
    if (!made) {
        Console::Error("Picture " + ResourcePath() + " cannot be drawn at " + std::to_string(width) + "x" +
                       std::to_string(height) + ": " + IMG_GetError());
        made = std::make_shared<Bitmap>(width, height);  // transparent, never null
    }
    _rasters.emplace_back(key, made);
    if (_rasters.size() > kKeptRasters) _rasters.erase(_rasters.begin());
    return made;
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
