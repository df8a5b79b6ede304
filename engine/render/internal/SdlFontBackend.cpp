/*
 * Opens fonts with SDL_ttf and turns single glyphs into 8-bit coverage for the engine's font code.
 * The backend starts SDL_ttf on the first Open, sets style and hinting on the new font and wraps
 * it in a face. The face then owns that font and answers metrics, glyph and kerning queries at its
 * current pixel size, which Resize changes for the queries that follow.
 */
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <limits>

#include "engine/render/Font.h"
#include "engine/render/internal/FontBackend.h"

namespace Stage {
namespace {

// Checks the library's own count first, so repeated opens do not initialise it again.
bool EnsureTtf(std::string& error) {
    if (TTF_WasInit() > 0) return true;
    if (TTF_Init() != 0) {
        error = std::string("the font system cannot start: ") + TTF_GetError();
        return false;
    }
    return true;
}

class TtfFace final : public FontFace {
public:
    // Takes ownership of `face` and closes it in the destructor; copying is deleted because two
    // owners would close it twice.
    explicit TtfFace(TTF_Font* face) : _face(face) {}
    ~TtfFace() override { TTF_CloseFont(_face); }
    TtfFace(const TtfFace&) = delete;
    TtfFace& operator=(const TtfFace&) = delete;

    bool Resize(int pixelSize, std::string& error) override {
        if (TTF_SetFontSize(_face, pixelSize) == 0) return true;
        error = TTF_GetError();
        return false;
    }

    FaceMetrics Metrics() const override {
        // SDL_ttf gives the descent as a negative number below the baseline; negated, -5 becomes a
        // depth of 5.
        return {TTF_FontAscent(_face), -TTF_FontDescent(_face), TTF_FontLineSkip(_face)};
    }

    bool HasGlyph(char32_t code) const override { return TTF_GlyphIsProvided32(_face, code) != 0; }

    // False means the font has no such glyph or no metrics for it. A glyph that yields no image
    // still returns true, with its advance set and no pixels, so that the pen moves on.
    bool Render(char32_t code, GlyphRaster& raster) const override {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (!HasGlyph(code) || TTF_GlyphMetrics32(_face, code, &minx, &maxx, &miny, &maxy, &advance) != 0)
            return false;
        raster = {};
        raster.advance = advance;
        SDL_Surface* rendered = TTF_RenderGlyph32_Blended(_face, code, SDL_Color{255, 255, 255, 255});
        if (!rendered) return true;  // a blank
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
        if (!argb) return true;
        // The surface's top row is the ascent above the baseline; the pen sits right of any
        // overhang to the left.
        raster.left = -std::max(0, -minx);
        raster.top = TTF_FontAscent(_face);
        raster.width = argb->w;
        raster.height = argb->h;
        raster.coverage.resize(static_cast<std::size_t>(argb->w) * argb->h);
        SDL_LockSurface(argb);
        for (int y = 0; y < argb->h; ++y) {
            // Rows are found through the pitch, which may be larger than the width times 4.
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
            // The glyph is drawn in white, so its shape is all in the alpha, the top byte of an
            // ARGB8888 value: 0x80FFFFFF gives a coverage of 128.
            for (int x = 0; x < argb->w; ++x)
                raster.coverage[static_cast<std::size_t>(y) * argb->w + x] =
                    static_cast<std::uint8_t>(row[x] >> 24);
        }
        SDL_UnlockSurface(argb);
        SDL_FreeSurface(argb);
        return true;
    }

    int Kerning(char32_t left, char32_t right) const override {
        return TTF_GetFontKerningSizeGlyphs32(_face, left, right);
    }

private:
    TTF_Font* _face;
};

class TtfBackend final : public FontBackend {
public:
    std::unique_ptr<FontFace> Open(const FontSource& source, int pixelSize, int style,
                                   std::string& error) const override {
        if (!EnsureTtf(error)) return nullptr;
        TTF_Font* face = nullptr;
        // Bytes in memory win over the file path, which is used only when there are none.
        if (source.bytes.empty()) {
            face = TTF_OpenFontIndex(source.file.c_str(), pixelSize, 0);
        } else if (source.bytes.size() <= static_cast<std::size_t>(std::numeric_limits<int>::max())) {
            // SDL reads these bytes in place without copying them, so they must stay alive and
            // unmoved as long as the face. The 1 below makes SDL_ttf close the stream with the
            // font.
            SDL_RWops* rw = SDL_RWFromConstMem(source.bytes.data(), static_cast<int>(source.bytes.size()));
            face = rw ? TTF_OpenFontIndexRW(rw, 1, pixelSize, 0) : nullptr;
        }
        if (!face) {
            error = TTF_GetError();
            return nullptr;
        }
        int ttfStyle = TTF_STYLE_NORMAL;
        if (style & FontBold) ttfStyle |= TTF_STYLE_BOLD;
        if (style & FontItalic) ttfStyle |= TTF_STYLE_ITALIC;
        TTF_SetFontStyle(face, ttfStyle);
        TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
        return std::make_unique<TtfFace>(face);
    }
};

}  // namespace

const FontBackend& SdlFontBackend() {
    static const TtfBackend backend;
    return backend;
}

}  // namespace Stage
