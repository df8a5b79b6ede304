#pragma once
// FontBackend: what opens font faces and rasterises their glyphs (engine-internal; only Font talks
// to it). The SDL back end reads TrueType with SDL_ttf; the headless one needs no font library:
// its metrics follow from the pixel size (full-width characters advance a whole em, others about
// half), every printable character is present and drawn as a solid box, and nothing kerns, so
// text lays out, wraps and aligns plausibly and the same way every time. Back ends are stateless:
// one of each lives for the process; faces belong to the font that opened them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/RasterBackend.h"

namespace Stage {

/// Where a font's data is: its bytes when it came from memory (they outlive its faces), else a file.
struct FontSource {
    std::string file;
    std::string_view bytes;
};

struct FaceMetrics {
    int ascent = 0;    // pixels above the baseline
    int descent = 0;   // pixels below the baseline (positive)
    int lineSkip = 0;  // baseline to baseline
};

/// A glyph's advance and coverage: `width` × `height` alpha values, rows top first, whose upper
/// left corner is `left` pixels right of the pen and `top` pixels above the baseline. No coverage
/// for blanks; margins without ink may be left in (the font crops them).
struct GlyphRaster {
    int advance = 0;
    int width = 0, height = 0;
    int left = 0, top = 0;
    std::vector<std::uint8_t> coverage;
};

/// One face in one style, at one pixel size at a time.
class FontFace {
public:
    virtual ~FontFace() = default;
    /// Sets the size later calls measure and draw at; false when the face cannot take it.
    virtual bool Resize(int pixelSize, std::string& error) = 0;
    virtual FaceMetrics Metrics() const = 0;
    virtual bool HasGlyph(char32_t code) const = 0;
    /// False when the face has no such glyph.
    virtual bool Render(char32_t code, GlyphRaster& raster) const = 0;
    virtual int Kerning(char32_t left, char32_t right) const = 0;
};

class FontBackend {
public:
    virtual ~FontBackend() = default;
    /// The face at `pixelSize` in `style` (FontStyle bits); null with the reason in `error` when the
    /// data is not a font this back end can read.
    virtual std::unique_ptr<FontFace> Open(const FontSource& source, int pixelSize, int style,
                                           std::string& error) const = 0;
};

const FontBackend& SdlFontBackend();
const FontBackend& HeadlessFontBackend();
const FontBackend& FontBackendFor(RasterBackend backend);

}  // namespace Stage
