#pragma once
// Font: one TrueType face rendered through glyph atlases, one atlas per pixel size. The default
// font (WenQuanYi Micro Hei) covers Chinese, Japanese and Latin in one face, so every text of the
// game uses it. Glyphs are white with the coverage in alpha: the vertex colour tints them. Faces
// are read by the raster back end the font was opened under (RasterBackend.h): TrueType itself, or
// metrics made up from the pixel size, with solid boxes for glyphs, in runs that draw nothing.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace Stage {

struct FontMetrics {
    float ascent = 0;      // pixels above the baseline
    float descent = 0;     // pixels below the baseline (positive)
    float lineHeight = 0;  // baseline to baseline
};

/// Styles a glyph can be rasterised in (bits; bold and italic are synthesised by the rasteriser).
enum FontStyle : int { FontRegular = 0, FontBold = 1, FontItalic = 2 };

struct Glyph {
    bool present = false;  // false: the face has no such glyph; nothing is drawn, not even a box
    float advance = 0;     // pixels the pen moves
    Vec2 offset;           // lower left corner of the glyph's quad from the pen on the baseline (y up)
    Vec2 size;             // quad size in pixels; zero for blanks
    Vec2 uvMin, uvMax;     // the glyph's corner uv in its atlas (uvMin at the lower left)
    std::shared_ptr<const Bitmap> atlas;  // null for blanks and missing glyphs
};

class Font : public Asset {
public:
    ~Font() override;

    /// The game's font of the running engine, opened on its first use for the engine's raster
    /// back end (RasterBackend.h) and let go with the engine: engines one after the other share no
    /// face nor atlas. Throws InvalidOperationError when no engine runs or the font file is missing
    /// (the set-up installs it).
    static std::shared_ptr<Font> Default();
    /// Opens a .ttf/.ttc file; null with the reason in `error` when it cannot be read.
    static std::shared_ptr<Font> FromFile(const std::string& resourcePath, const std::string& file,
                                          std::string& error);
    /// The same from the file's bytes (a font in an asset bundle); the font keeps them.
    static std::shared_ptr<Font> FromBytes(const std::string& resourcePath, std::string bytes,
                                           std::string& error);

    FontMetrics MetricsAt(int pixelSize);
    /// The glyph of `code` at `pixelSize`, rasterised into that size's atlas on first use. The
    /// reference stays valid for the font's life.
    const Glyph& GlyphAt(char32_t code, int pixelSize, int style = FontRegular);
    float Kerning(char32_t left, char32_t right, int pixelSize);
    /// Atlas pages made so far over every size (a figure for benchmarks and tests).
    int AtlasPageCount() const;

    /// Registers the loader for .ttf files with the resource store.
    static void InstallLoader(class ResourceStore& store);

private:
    explicit Font(const std::string& resourcePath);
    static std::shared_ptr<Font> Opened(const std::string& resourcePath, const std::string& file,
                                        std::string bytes, std::string& error);
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Stage
