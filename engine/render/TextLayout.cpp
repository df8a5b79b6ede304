/*
 * Turns UTF-8 text into positioned glyph quads in passes: bytes become code points, rich-text tags
 * become a style on each character, the characters are cut into lines, and the lines are placed
 * from the top down with a pen moving right. Lines are index ranges over the one list of styled
 * characters, and byte offsets travel along from the first pass so a glyph can be traced to its
 * source. Breaking, aligning and placing share one advance calculation, so measured widths match
 * what is drawn.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace Stage {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// One character of the text with the style rich-text tags gave it.
struct Item {
    char32_t code = 0;
    std::size_t byteOffset = 0;
    Color color;
    int size = 14;  // text units
    int style = FontRegular;
};

struct Decoded {
    char32_t code;
    std::size_t byteOffset;
};

// Each sequence yields one entry, and a broken one yields a replacement character instead of
// stopping the decode. For E3 81 82 the lead byte gives 3 and two bytes to follow, and shifting in
// 01 and 02 makes 0x3042.
std::vector<Decoded> DecodeUtf8(const std::string& text) {
    std::vector<Decoded> out;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const std::size_t start = i;
        const unsigned char c = s[i];
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        char32_t code = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        ++i;
        bool bad = extra < 0;
        for (int k = 0; k < extra && !bad; ++k) {
            // The offending byte is not consumed, so it is decoded afresh: E3 41 gives a
            // replacement at offset 0 and then 'A' at offset 1.
            if (i >= n || (s[i] & 0xC0) != 0x80) {
                bad = true;
                break;
            }
            code = (code << 6) | (s[i++] & 0x3F);
        }
        // Overlong forms, surrogates and values past the last code point are not characters.
        static constexpr char32_t kMinForLength[4] = {0, 0x80, 0x800, 0x10000};
        // The test of bad comes first because an invalid lead byte leaves extra at -1, which must
        // not index the table. C0 80 decodes to 0, below the 0x80 a two-byte form must reach, and
        // is refused.
        if (!bad && (code < kMinForLength[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)))
            bad = true;
        out.push_back({bad ? kReplacement : code, start});
    }
    return out;
}

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// The line feed is left out because BreakLines ends lines on it itself. A no-break space is not
// listed either, so it offers no place to break.
bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

/// Characters that may not begin a line (closing punctuation, small kana, the prolonged mark).
bool NoBreakBefore(char32_t c) {
    static constexpr std::u32string_view kSet =
        U"，。！？、：；）」』】〉》〕］｝”’…ー・ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々ゝゞヽヾ,.!?:;"
        U")]}%";
    return kSet.find(c) != std::u32string_view::npos;
}

/// Characters that may not end a line (opening brackets and quotes).
bool NoBreakAfter(char32_t c) {
    static constexpr std::u32string_view kSet = U"（「『【〈《〔［｛“‘([{";
    return kSet.find(c) != std::u32string_view::npos;
}

bool ParseHexColor(std::string_view hex, Color& out) {
    if (hex.size() != 6 && hex.size() != 8) return false;
    // Six digits leave alpha at 255, which is opaque: "ff8000" becomes 255, 128, 0, 255. The
    // colour is written out only once each digit has proved valid.
    unsigned channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned v = 0;
        for (std::size_t k = i; k < i + 2; ++k) {
            const char h = hex[k];
            const int d = h >= '0' && h <= '9'   ? h - '0'
                          : h >= 'a' && h <= 'f' ? h - 'a' + 10
                          : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                                 : -1;
            if (d < 0) return false;
            v = v * 16 + static_cast<unsigned>(d);
        }
        channels[i / 2] = v;
    }
    out = {channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f};
    return true;
}

bool ParseTagColor(std::string_view value, Color& out) {
    if (!value.empty() && value.front() == '#') return ParseHexColor(value.substr(1), out);
    struct Named {
        std::string_view name;
        Color color;
    };
    static const Named kNamed[] = {
        {"white", {1, 1, 1, 1}},      {"black", {0, 0, 0, 1}},         {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},   {"blue", {0, 0, 1, 1}},          {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
    };
    for (const Named& n : kNamed)
        if (value == n.name) return (out = n.color), true;
    return false;
}

/// Applies rich-text tags while turning the text into items. Unknown or malformed tags stay text.
class StyleParser {
public:
    explicit StyleParser(const TextSettings& settings) : _settings(settings) {}

    // An accepted tag is skipped whole and leaves no item. For a refused one only the '<' is
    // emitted and scanning goes on at the next character, so in "a<b<i>" the "<b" stays text while
    // "<i>" still applies.
    std::vector<Item> Parse(const std::vector<Decoded>& chars) {
        std::vector<Item> items;
        for (std::size_t i = 0; i < chars.size(); ++i) {
            if (_settings.richText && chars[i].code == '<') {
                const std::size_t close = FindClose(chars, i);
                if (close != std::string::npos && ApplyTag(TagText(chars, i + 1, close))) {
                    i = close;
                    continue;
                }
            }
            items.push_back(Make(chars[i]));
        }
        return items;
    }

private:
    static std::size_t FindClose(const std::vector<Decoded>& chars, std::size_t open) {
        // The '>' must come within 39 characters of the '<', which keeps a stray '<' from scanning
        // the rest of a long text. Another '<' or a line end also rules the tag out.
        for (std::size_t k = open + 1; k < chars.size() && k < open + 40; ++k) {
            if (chars[k].code == '>') return k;
            if (chars[k].code == '<' || chars[k].code == '\n') break;
        }
        return std::string::npos;
    }

    static std::string TagText(const std::vector<Decoded>& chars, std::size_t from, std::size_t to) {
        std::string tag;
        for (std::size_t k = from; k < to; ++k) {
            if (chars[k].code > 0x7F) return "";  // tags are ASCII
            tag.push_back(static_cast<char>(chars[k].code));
        }
        return tag;
    }

    // Colours and sizes are stacks, so a closing tag brings back the enclosing value; bold and
    // italic need only a count. The four are independent, so tags of different kinds may overlap
    // without nesting. Returning false leaves the tag visible, which is what happens to a closing
    // tag with no opener.
    bool ApplyTag(const std::string& tag) {
        Color color;
        if (tag.starts_with("color=") && ParseTagColor(std::string_view(tag).substr(6), color)) {
            _colors.push_back(color);
            return true;
        }
        if (tag.starts_with("size=")) {
            const std::string value = tag.substr(5);
            // At most four digits keeps std::stoi from overflowing. A size of 0 passes this test
            // and is raised to 1 below.
            if (value.empty() || value.size() > 4 || !std::all_of(value.begin(), value.end(), ::isdigit))
                return false;
            _sizes.push_back(std::max(1, std::stoi(value)));
            return true;
        }
        if (tag == "b") return ++_bold, true;
        if (tag == "i") return ++_italic, true;
        if (tag == "/color") return Pop(_colors);
        if (tag == "/size") return Pop(_sizes);
        if (tag == "/b") return Decrement(_bold);
        if (tag == "/i") return Decrement(_italic);
        return false;
    }

    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }
    static bool Decrement(int& count) {
        if (count == 0) return false;
        --count;
        return true;
    }

    Item Make(const Decoded& d) const {
        Item item;
        item.code = d.code;
        item.byteOffset = d.byteOffset;
        item.color = _settings.color;
        if (!_colors.empty()) {
            // A tag gives the hue; the label's own alpha still fades it.
            item.color = _colors.back();
            item.color.a *= _settings.color.a;
        }
        item.size = _sizes.empty() ? _settings.fontSize : _sizes.back();
        item.style = (_bold ? FontBold : 0) | (_italic ? FontItalic : 0);
        return item;
    }

    // Held by reference, so the settings must outlive the parser; LayOutText uses it within a
    // single expression.
    const TextSettings& _settings;
    std::vector<Color> _colors;
    std::vector<int> _sizes;
    int _bold = 0, _italic = 0;
};

/// Glyph look-ups at the raster size of each text size.
class Measure {
public:
    Measure(Font& font, float pixelScale) : _font(font), _scale(pixelScale > 0 ? pixelScale : 1.0f) {}

    // Glyphs are rasterised at whole pixel sizes, and Factor undoes the rounding: size 14 at scale
    // 1.3 is 18.2, so 18 pixels are used and each counts 14 / 18 of a unit. The minimum of 1 keeps
    // Factor from dividing by zero.
    int PixelSize(int size) const { return std::max(1, static_cast<int>(std::lround(size * _scale))); }
    /// Text units per raster pixel at `size`.
    float Factor(int size) const { return static_cast<float>(size) / static_cast<float>(PixelSize(size)); }
    const Glyph& GlyphOf(const Item& item) {
        return _font.GlyphAt(item.code, PixelSize(item.size), item.style);
    }

    // Kerning against the previous character is counted in the later character's advance, so the
    // result depends on where the line starts; callers pass null for a line's first item. Pairs of
    // different sizes get none, since the kerning is looked up at one pixel size. A tab is as wide
    // as four spaces.
    float Advance(const Item& item, const Item* previous) {
        if (item.code == '\t')
            return 4 * _font.GlyphAt(' ', PixelSize(item.size)).advance * Factor(item.size);
        float advance = GlyphOf(item).advance * Factor(item.size);
        if (previous && previous->size == item.size && previous->code >= 0x20)
            advance += _font.Kerning(previous->code, item.code, PixelSize(item.size)) * Factor(item.size);
        return advance;
    }
    FontMetrics MetricsOf(int size) {
        FontMetrics m = _font.MetricsAt(PixelSize(size));
        const float f = Factor(size);
        return {m.ascent * f, m.descent * f, m.lineHeight * f};
    }

private:
    Font& _font;
    float _scale;
};

struct Line {
    std::size_t begin = 0, end = 0;  // items [begin, end), without the '\n'
    float width = 0;                 // without trailing blanks
};

float LineWidth(const std::vector<Item>& items, std::size_t begin, std::size_t end, Measure& measure) {
    float pen = 0, width = 0;
    for (std::size_t k = begin; k < end; ++k) {
        pen += measure.Advance(items[k], k > begin ? &items[k - 1] : nullptr);
        // The width catches up with the pen only at a visible character, so inner blanks count and
        // trailing ones do not. With 7 units per character, "ab" and two spaces end with the pen
        // at 28 and the width at 14, which keeps trailing blanks from shifting centred or
        // right-aligned lines.
        if (!IsSpace(items[k].code)) width = pen;
    }
    return width;
}

/// Where the next line starts when the line from `begin` is full at `k`: after the last space
/// or between CJK characters, else at `k` itself (a word longer than the line).
std::size_t BreakPoint(const std::vector<Item>& items, std::size_t begin, std::size_t k) {
    // The scan goes backwards to find the latest break that fits. In "hello world" full at index 8
    // it stops at 6, where a space precedes the 'w'. It never returns begin, and since the caller
    // passes k past begin, the new line always starts further on.
    for (std::size_t at = k; at > begin; --at) {
        const char32_t before = items[at - 1].code, here = items[at].code;
        if (IsSpace(before) && !IsSpace(here)) return at;
        const bool cjkSeam = IsCjk(before) || IsCjk(here);
        if (cjkSeam && !IsSpace(here) && !NoBreakBefore(here) && !NoBreakAfter(before)) return at;
    }
    return k;
}

std::vector<Line> BreakLines(const std::vector<Item>& items, const TextSettings& settings, Measure& measure) {
    std::vector<Line> lines;
    const bool wrap = settings.wrap && settings.extents.x > 0;
    // The slack keeps a line that exceeds the width by no more than rounding error from being
    // broken.
    const float limit = settings.extents.x + 0.001f;
    std::size_t begin = 0;
    float pen = 0;
    // The index runs one past the last item so that the final line is closed too. Text ending in a
    // line feed therefore gets an extra empty line: "a\n" gives [0, 1) and [2, 2).
    for (std::size_t k = 0; k <= items.size(); ++k) {
        if (k == items.size() || items[k].code == '\n') {
            lines.push_back({begin, k, LineWidth(items, begin, k, measure)});
            begin = k + 1;
            pen = 0;
            continue;
        }
        const float advance = measure.Advance(items[k], k > begin ? &items[k - 1] : nullptr);
        // Blanks never force a break and may hang past the edge. The first item of a line is
        // accepted even when it is too wide by itself, otherwise the loop could not move on.
        if (wrap && k > begin && !IsSpace(items[k].code) && pen + advance > limit) {
            const std::size_t next = BreakPoint(items, begin, k);
            lines.push_back({begin, next, LineWidth(items, begin, next, measure)});
            begin = next;
            pen = 0;
            // The loop's increment brings k to next, the first item of the new line. Going back is
            // needed because the characters from there to the old k were measured as part of the
            // line just closed.
            k = next - 1;  // measure the carried-over part again on the new line
            continue;
        }
        pen += advance;
    }
    return lines;
}

// Gives the x where the pen starts. A 40 wide line in a 100 wide box starts at 30 when centred and
// 60 when right-aligned; in a zero-width box it starts at -20 and -40, which aligns it around x 0.
float AlignX(TextAnchor anchor, float boxWidth, float lineWidth) {
    switch (anchor) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return (boxWidth - lineWidth) * 0.5f;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return boxWidth - lineWidth;
        default:
            return 0;
    }
}

// Gives the top edge of the text, with y pointing up. For a text 40 high in a box 100 high that is
// 100 for upper, 70 for middle and 40 for lower anchors, and the lines then go down from there.
float AlignTop(TextAnchor anchor, float boxHeight, float textHeight) {
    switch (anchor) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return (boxHeight + textHeight) * 0.5f;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return textHeight;
        default:
            return boxHeight;
    }
}

/// The vertical metrics of a line: the largest of its sizes (the base size when empty).
FontMetrics LineMetrics(const std::vector<Item>& items, const Line& line, int baseSize, Measure& measure) {
    // Starting from 0 lets a line made wholly of smaller tagged text be shorter than the base
    // size; only an empty line falls back to it.
    int size = line.begin < line.end ? 0 : baseSize;
    for (std::size_t k = line.begin; k < line.end; ++k) size = std::max(size, items[k].size);
    return measure.MetricsOf(size);
}

}  // namespace

TextLayoutResult LayOutText(const std::string& text, const TextSettings& settings) {
    TextLayoutResult result;
    // Empty text reports no lines and zero size, unlike text made only of tags, which still gets
    // one empty line from BreakLines.
    if (text.empty()) return result;
    std::shared_ptr<Font> font = settings.font ? settings.font : Font::Default();
    const float pixelScale = settings.pixelScale > 0 ? settings.pixelScale : 1.0f;
    Measure measure(*font, pixelScale);
    const std::vector<Item> items = StyleParser(settings).Parse(DecodeUtf8(text));
    const std::vector<Line> lines = BreakLines(items, settings, measure);

    // Line boxes: the first as tall as its font's line, the others spaced by lineSpacing.
    std::vector<FontMetrics> metrics;
    float height = 0;
    // The whole height has to be summed before the first line can be placed, because middle and
    // lower anchors depend on it.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        metrics.push_back(LineMetrics(items, lines[i], settings.fontSize, measure));
        height += metrics.back().lineHeight * (i == 0 ? 1.0f : settings.lineSpacing);
    }
    // Rounds a position to a whole screen pixel so glyphs are not smeared between two: at scale
    // 1.5, 10.2 is 15.3 pixels, becomes 15 and returns as 10.
    const auto snap = [pixelScale](float v) { return std::round(v * pixelScale) / pixelScale; };
    float top = AlignTop(settings.alignment, settings.extents.y, height);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const FontMetrics& m = metrics[i];
        const float box = m.lineHeight * (i == 0 ? 1.0f : settings.lineSpacing);
        const float leading = m.lineHeight - m.ascent - m.descent;
        // Half of the leading goes below the descent. With line height 20, ascent 14, descent 4
        // and top 100, the leading is 2 and the baseline is 100 - 20 + 4 + 1 = 85. Extra line
        // spacing enlarges only the box, so it opens up above the line.
        const float baseline = snap(top - box + m.descent + leading * 0.5f);
        top -= box;
        float pen = snap(AlignX(settings.alignment, settings.extents.x, lines[i].width));
        for (std::size_t k = lines[i].begin; k < lines[i].end; ++k) {
            const Item& item = items[k];
            const float advance = measure.Advance(item, k > lines[i].begin ? &items[k - 1] : nullptr);
            const Glyph& glyph = measure.GlyphOf(item);
            // A character that draws nothing, such as a tab, is left out of the result but still
            // moves the pen below.
            if (glyph.present && glyph.atlas && item.code != '\t') {
                const float f = measure.Factor(item.size);
                LaidGlyph laid;
                laid.code = item.code;
                laid.byteOffset = item.byteOffset;
                // Kerning moves the glyph itself; the advance without it moves the pen after it.
                const float kern = advance - (glyph.advance * f);
                laid.min = {pen + kern + glyph.offset.x * f, baseline + glyph.offset.y * f};
                laid.max = {laid.min.x + glyph.size.x * f, laid.min.y + glyph.size.y * f};
                laid.uvMin = glyph.uvMin;
                laid.uvMax = glyph.uvMax;
                laid.atlas = glyph.atlas;
                laid.color = item.color;
                result.glyphs.push_back(std::move(laid));
            }
            pen += advance;
        }
    }

    // Measured again between explicit line feeds only, so the preferred width does not depend on
    // where wrapping cut the lines. The height reported with it is that of the wrapped lines.
    float unwrapped = 0;
    std::size_t begin = 0;
    for (std::size_t k = 0; k <= items.size(); ++k)
        if (k == items.size() || items[k].code == '\n') {
            unwrapped = std::max(unwrapped, LineWidth(items, begin, k, measure));
            begin = k + 1;
        }
    result.preferredSize = {unwrapped, height};
    result.lineCount = static_cast<int>(lines.size());
    return result;
}

}  // namespace Stage
