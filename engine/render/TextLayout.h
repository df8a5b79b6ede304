#pragma once
// TextLayout: turns UTF-8 text into positioned glyph quads inside a rectangle. UI labels and world
// text both use it; they turn the quads into meshes (which mesh modifiers may then change).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Font.h"

namespace Stage {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct TextSettings {
    std::shared_ptr<Font> font;  // null: Font::Default()
    int fontSize = 14;           // in text units (design pixels for UI labels)
    float lineSpacing = 1.0f;    // multiple of the font's line height
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// The rectangle to lay out in, text units, lower left at (0, 0). A zero width never wraps and
    /// aligns around x 0; a zero height aligns around y 0 (world labels use a zero rectangle).
    Vec2 extents;
    bool wrap = true;       // break lines at the rectangle's width (words, or anywhere in CJK)
    bool richText = false;  // <color=#rrggbb[aa]>, <b>, <i>, <size=N> tags
    Color color = Color::White();
    /// Screen pixels per text unit: glyphs are rasterised at fontSize × pixelScale and scaled back,
    /// so text stays crisp on large screens.
    float pixelScale = 1.0f;
};

struct LaidGlyph {
    char32_t code = 0;
    std::size_t byteOffset = 0;  // where the character starts in the source text
    Vec2 min, max;               // quad corners in text units (y up)
    Vec2 uvMin, uvMax;
    std::shared_ptr<const Bitmap> atlas;
    Color color;  // the settings' colour, or a rich-text colour
};

struct TextLayoutResult {
    std::vector<LaidGlyph> glyphs;  // visible glyphs only, in text order
    Vec2 preferredSize;             // the unwrapped width and the height of all lines
    int lineCount = 0;
};

/// Lays out `text`. Invalid UTF-8 sequences become U+FFFD (or are skipped when the font lacks it).
TextLayoutResult LayOutText(const std::string& text, const TextSettings& settings);

}  // namespace Stage
