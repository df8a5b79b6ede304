/*
 * Decodes PNG bytes and rasterises SVG text into RGBA8 bitmaps through SDL_image. Both paths wrap
 * the caller's bytes in an SDL stream, let SDL_image make a surface from it and copy that surface
 * into a Bitmap, so no SDL object outlives a call. Failures come back as null with the reason in
 * `error`.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <limits>

#include "engine/render/internal/PictureDecoder.h"

namespace Stage {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Copies a decoded surface into RGBA8 bytes (R, G, B, A in memory).
std::shared_ptr<Bitmap> ToBitmap(SDL_Surface* surface, std::string& error) {
    // Rasterised SVG comes out as RGBA8 already: only other formats are converted first.
    SurfacePtr converted;
    // Points at the caller's surface or at `converted`, which frees itself on return; the caller's
    // stays the caller's to free.
    SDL_Surface* rgba = surface;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
        rgba = converted.get();
    }
    if (!rgba) {
        error = std::string("it cannot be converted: ") + SDL_GetError();
        return nullptr;
    }
    const int w = rgba->w, h = rgba->h;
    // The bitmap's rows are packed while a surface's may be padded, so rows are copied one by one:
    // 3 pixels take 12 bytes here, whatever the pitch.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < h; ++y)
        std::memcpy(
            pixels.data() + static_cast<std::size_t>(y) * w * 4,
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
            static_cast<std::size_t>(w) * 4);
    SDL_UnlockSurface(rgba);
    return std::make_shared<Bitmap>(w, h, std::move(pixels));
}

// The stream reads the bytes in place, so they must outlive it. SDL takes the size as an int,
// hence the limit.
SDL_RWops* ReadFrom(const void* data, std::size_t size, std::string& error) {
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = "the file is too large";
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) error = SDL_GetError();
    return rw;
}

class SdlDecoder final : public PictureDecoder {
public:
    std::shared_ptr<Bitmap> DecodePng(const std::vector<std::uint8_t>& png,
                                      std::string& error) const override {
        SDL_RWops* rw = ReadFrom(png.data(), png.size(), error);
        if (!rw) return nullptr;
        // The 1 hands the stream over: SDL_image closes it, also when decoding fails.
        SurfacePtr decoded(IMG_LoadTyped_RW(rw, 1, "PNG"));
        if (!decoded) {
            error = IMG_GetError();
            return nullptr;
        }
        return ToBitmap(decoded.get(), error);
    }

    std::shared_ptr<Bitmap> RasteriseSvg(std::string_view svg, int width, int height,
                                         std::string& error) const override {
        SDL_RWops* rw = ReadFrom(svg.data(), svg.size(), error);
        if (!rw) return nullptr;
        SurfacePtr surface(IMG_LoadSizedSVG_RW(rw, width, height));
        // The sized SVG loader leaves its stream open, so it is closed here, before the result is
        // checked, to cover both outcomes.
        SDL_RWclose(rw);
        if (!surface) {
            error = IMG_GetError();
            return nullptr;
        }
        return ToBitmap(surface.get(), error);
    }
};

}  // namespace

const PictureDecoder& SdlPictureDecoder() {
    // Made on the first call and shared from then on; it has no fields, so calls share no state
    // through it.
    static const SdlDecoder decoder;
    return decoder;
}

}  // namespace Stage
