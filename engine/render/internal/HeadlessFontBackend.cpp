/*
 * Provides font faces that compute everything from the pixel size and the character's code point.
 * Opening a font checks only its first four bytes; after that the face holds just its size and
 * never returns to the data. Rendering sorts a character by the range tables into absent,
 * zero-width, blank or inked, and that order of tests decides the result.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>

#include "engine/render/internal/FontBackend.h"

namespace Stage {
namespace {

struct Range {
    char32_t first, last;
};

// Both ends of a range belong to it.
bool InAny(char32_t code, std::initializer_list<Range> ranges) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [code](Range r) { return code >= r.first && code <= r.last; });
}

/// East Asian wide and full-width characters (CJK, kana, hangul, full-width forms, emoji).
bool IsFullWidth(char32_t code) {
    return InAny(code, {{0x1100, 0x115F},
                        {0x2E80, 0x303E},
                        {0x3041, 0x33FF},
                        {0x3400, 0x4DBF},
                        {0x4E00, 0x9FFF},
                        {0xA000, 0xA4CF},
                        {0xAC00, 0xD7A3},
                        {0xF900, 0xFAFF},
                        {0xFE30, 0xFE4F},
                        {0xFF00, 0xFF60},
                        {0xFFE0, 0xFFE6},
                        {0x1F300, 0x1F64F},
                        {0x1F900, 0x1F9FF},
                        {0x20000, 0x2FFFD},
                        {0x30000, 0x3FFFD}});
}

/// Marks and format characters: present, but they take no room.
bool IsZeroWidth(char32_t code) {
    return InAny(code, {{0x0300, 0x036F}, {0x200B, 0x200F}, {0x2060, 0x2064}, {0xFEFF, 0xFEFF}});
}

bool IsBlank(char32_t code) {
    // The ideographic space 0x3000 is also in the full-width table, so it advances a whole em but
    // has no coverage.
    return InAny(code, {{0x20, 0x20},
                        {0xA0, 0xA0},
                        {0x1680, 0x1680},
                        {0x2000, 0x200A},
                        {0x202F, 0x202F},
                        {0x205F, 0x205F},
                        {0x3000, 0x3000}});
}

/// Everything but controls, surrogates, private use and non-characters.
bool IsPrintable(char32_t code) {
    // The span from 0xD800 to 0xF8FF takes in the surrogates and the private use area that follows
    // them.
    if (code < 0x20 || InAny(code, {{0x7F, 0x9F}, {0xD800, 0xF8FF}, {0xFDD0, 0xFDEF}})) return false;
    if (code >= 0xF0000) return false;
    // Rejects the last two code points of every plane: 0x1FFFF masked with 0xFFFE gives 0xFFFE.
    return (code & 0xFFFE) != 0xFFFE;
}

int Fraction(int pixelSize, double fraction) {
    return std::max(1, static_cast<int>(std::lround(pixelSize * fraction)));
}

class MeasuredFace final : public FontFace {
public:
    explicit MeasuredFace(int pixelSize) : _size(pixelSize) {}

    bool Resize(int pixelSize, std::string&) override {
        _size = std::max(1, pixelSize);
        return true;
    }

    FaceMetrics Metrics() const override {
        const int ascent = Fraction(_size, 0.8), descent = Fraction(_size, 0.2);
        // Size 32 gives 26, 6 and 38. At size 2 the minimum of one pixel makes ascent and descent
        // 2 and 1, so the line skip is raised from 2 to 3 to keep lines from overlapping.
        return {ascent, descent, std::max(ascent + descent, Fraction(_size, 1.2))};
    }

    bool HasGlyph(char32_t code) const override { return IsPrintable(code); }

    bool Render(char32_t code, GlyphRaster& raster) const override {
        if (!IsPrintable(code)) return false;
        // Drops what an earlier glyph left in a reused raster; for an absent character the raster
        // stays untouched.
        raster = {};
        if (IsZeroWidth(code)) return true;
        const bool full = IsFullWidth(code);
        raster.advance = full ? _size : Fraction(_size, code == U' ' ? 0.3 : 0.55);
        if (IsBlank(code)) return true;
        // A solid box from the baseline to the cap height, a tenth of the advance in from each side.
        const int inset = static_cast<int>(std::lround(raster.advance * 0.1));
        raster.left = inset;
        // At size 32 a Latin letter advances 18 with an inset of 2, leaving a box 14 wide and 22
        // high.
        raster.width = std::max(1, raster.advance - 2 * inset);
        raster.top = raster.height = Fraction(_size, full ? 0.8 : 0.7);
        raster.coverage.assign(static_cast<std::size_t>(raster.width) * raster.height, 255);
        return true;
    }

    int Kerning(char32_t, char32_t) const override { return 0; }

private:
    int _size;
};

/// The tags a TrueType, OpenType or collection file starts with.
bool IsFontTag(std::string_view head) {
    // The first tag needs its explicit length, because a string view built from the literal alone
    // would stop at the leading zero byte.
    static constexpr std::array<std::string_view, 5> kTags = {std::string_view("\0\1\0\0", 4), "OTTO", "true",
                                                              "typ1", "ttcf"};
    return head.size() >= 4 && std::find(kTags.begin(), kTags.end(), head.substr(0, 4)) != kTags.end();
}

class MeasuringBackend final : public FontBackend {
public:
    std::unique_ptr<FontFace> Open(const FontSource& source, int pixelSize, int,
                                   std::string& error) const override {
        // Bytes in memory take precedence; the file is opened only when there are none. The style
        // parameter is ignored.
        std::string head(source.bytes.substr(0, 4));
        if (source.bytes.empty()) {
            std::ifstream in(source.file, std::ios::binary);
            if (!in) {
                error = "the file cannot be read";
                return nullptr;
            }
            head.resize(4);
            in.read(head.data(), 4);
            // A file shorter than four bytes leaves a short head, which the tag test then refuses.
            head.resize(static_cast<std::size_t>(in.gcount()));
        }
        if (!IsFontTag(head)) {
            error = "not a TrueType or OpenType font";
            return nullptr;
        }
        return std::make_unique<MeasuredFace>(std::max(1, pixelSize));
    }
};

}  // namespace

const FontBackend& HeadlessFontBackend() {
    static const MeasuringBackend backend;
    return backend;
}

}  // namespace Stage
