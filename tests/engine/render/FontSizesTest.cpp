// One face serves every size of a font: glyphs, metrics and kerning at a size are the same however
// the sizes before it were asked for, and the same as from a font that only ever saw that size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Font.h"

namespace Stage {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

std::shared_ptr<Font> Open() {
    std::string error;
    auto font = Font::FromFile("Fonts/test", kFontFile, error);
    EXPECT_TRUE(font) << error;
    return font;
}

/// The glyph's ink as the atlas holds it, with its placement.
std::vector<int> Ink(const Glyph& g) {
    std::vector<int> out{static_cast<int>(g.advance), static_cast<int>(g.offset.x),
                         static_cast<int>(g.offset.y), static_cast<int>(g.size.x),
                         static_cast<int>(g.size.y)};
    if (!g.atlas) return out;
    const int side = g.atlas->Width(), x0 = static_cast<int>(g.uvMin.x * side + 0.5f);
    const int y0 = static_cast<int>(g.uvMax.y * g.atlas->Height() + 0.5f);
    for (int y = 0; y < static_cast<int>(g.size.y); ++y)
        for (int x = 0; x < static_cast<int>(g.size.x); ++x)
            out.push_back(g.atlas->Pixels()[(static_cast<std::size_t>(y0 + y) * side + x0 + x) * 4 + 3]);
    return out;
}

TEST(FontSizes, EachSizeDrawsAsIfItWereTheOnlyOne) {
    const auto mixed = Open();
    // Sizes in turn, styles too, with metrics and kerning read in between.
    for (int size : {20, 52, 13, 20, 52})
        for (char32_t c : {U'A', U'g', U'字'}) {
            mixed->GlyphAt(c, size);
            mixed->GlyphAt(c, size, FontBold);
            mixed->MetricsAt(size + 1);
            mixed->Kerning(U'A', U'V', size + 3);
        }
    for (int size : {13, 20, 52}) {
        const auto alone = Open();
        for (char32_t c : {U'A', U'g', U'字', U'W'}) {
            SCOPED_TRACE(std::to_string(size) + " " + std::to_string(static_cast<int>(c)));
            EXPECT_EQ(Ink(mixed->GlyphAt(c, size)), Ink(alone->GlyphAt(c, size)));
            EXPECT_EQ(Ink(mixed->GlyphAt(c, size, FontBold)), Ink(alone->GlyphAt(c, size, FontBold)));
        }
        const FontMetrics a = mixed->MetricsAt(size), b = alone->MetricsAt(size);
        EXPECT_EQ(a.ascent, b.ascent);
        EXPECT_EQ(a.descent, b.descent);
        EXPECT_EQ(a.lineHeight, b.lineHeight);
        EXPECT_EQ(mixed->Kerning(U'A', U'V', size), alone->Kerning(U'A', U'V', size));
    }
}

}  // namespace
}  // namespace Stage
