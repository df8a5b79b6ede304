// Text layout over the game's font: anchors, wrapping (words, CJK, line-start punctuation),
// explicit newlines, missing glyphs, rich-text tags and raster scale.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/TextLayout.h"
#include "engine/testing/TestWorld.h"

namespace Stage {
namespace {

/// The default font is the running engine's.
class TextLayout : public ::testing::Test {
protected:
    TestWorld world;
};

// Starts inside out, so the first glyph sets all four sides; with no glyphs, min stays above max.
struct Box {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
};

// Joins the glyph boxes into one. Y grows upwards, so maxY is the top of the ink and minY its
// bottom.
Box Bounds(const TextLayoutResult& r) {
    Box b;
    for (const LaidGlyph& g : r.glyphs) {
        b.minX = std::min(b.minX, g.min.x), b.minY = std::min(b.minY, g.min.y);
        b.maxX = std::max(b.maxX, g.max.x), b.maxY = std::max(b.maxY, g.max.y);
    }
    return b;
}

TextSettings Settings(int fontSize, Vec2 extents, TextAnchor anchor = TextAnchor::UpperLeft) {
    TextSettings s;
    s.fontSize = fontSize;
    s.extents = extents;
    s.alignment = anchor;
    return s;
}

/// The glyphs' lines, top first, as their characters (left-aligned text: a line starts where the
/// pen goes back to the left).
std::vector<std::u32string> Lines(const TextLayoutResult& r) {
    std::vector<std::u32string> out;
    float previousX = 1e9f;
    for (const LaidGlyph& g : r.glyphs) {
        // A step back of more than one unit starts a line; smaller ones are taken as glyph shapes
        // differing. A line of one glyph followed by another line is therefore not split, and
        // blank lines leave no entry, so texts passed here need lines of several glyphs.
        if (out.empty() || g.min.x < previousX - 1) out.emplace_back();
        out.back() += g.code;
        previousX = g.min.x;
    }
    return out;
}

TEST_F(TextLayout, AnchorsPlaceTheTextInItsBox) {
    struct Case {
        TextAnchor anchor;
        float x;  // -1 left, 0 centre, 1 right
        float y;  // 1 top, 0 middle, -1 bottom
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, -1, 1},  {TextAnchor::UpperCenter, 0, 1},  {TextAnchor::UpperRight, 1, 1},
        {TextAnchor::MiddleLeft, -1, 0}, {TextAnchor::MiddleCenter, 0, 0}, {TextAnchor::MiddleRight, 1, 0},
        {TextAnchor::LowerLeft, -1, -1}, {TextAnchor::LowerCenter, 0, -1}, {TextAnchor::LowerRight, 1, -1},
    };
    const float w = 300, h = 200, size = 32;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        const TextLayoutResult r = LayOutText("HHH", Settings(32, {w, h}, c.anchor));
        ASSERT_EQ(r.glyphs.size(), 3u);
        EXPECT_EQ(r.lineCount, 1);
        const Box b = Bounds(r);
        // The centre of the ink, not of the advance widths, which is why the checks below allow a
        // few units for side bearings.
        const float cx = (b.minX + b.maxX) / 2, cy = (b.minY + b.maxY) / 2;
        if (c.x < 0) {
            EXPECT_NEAR(b.minX, 0, 5);
        }
        if (c.x == 0) {
            EXPECT_NEAR(cx, w / 2, 3);
        }
        if (c.x > 0) {
            EXPECT_NEAR(b.maxX, w, 5);
        }
        if (c.y > 0) {
            // The ink's top must lie in the first font size below the box's top: above 168 and up
            // to 200.
            EXPECT_TRUE(b.maxY <= h && b.maxY > h - size) << b.maxY;
        }
        if (c.y == 0) {
            // Line height includes room above and below a capital, so its middle may miss 100 by
            // up to 9.6.
            EXPECT_NEAR(cy, h / 2, size * 0.3f);
        }
        if (c.y < 0) {
            // An H stands on the baseline with descender room under it, so its foot may be up to
            // 16 above the box's bottom but not below it.
            EXPECT_TRUE(b.minY >= 0 && b.minY < size / 2) << b.minY;
        }
    }
    // A zero box (world labels): centred text is centred on the origin.
    const Box origin = Bounds(LayOutText("HHH", Settings(32, {0, 0}, TextAnchor::MiddleCenter)));
    EXPECT_NEAR((origin.minX + origin.maxX) / 2, 0, 3);
    EXPECT_NEAR((origin.minY + origin.maxY) / 2, 0, size * 0.3f);
}

TEST_F(TextLayout, LatinWrapsBetweenWordsAndSplitsOnlyWordsLongerThanTheLine) {
    const TextSettings one = Settings(20, {0, 0});
    // The width is measured rather than written down, so the test doesn't depend on the font's
    // metrics. Two spare units let the first two words fit while "again" does not.
    const float helloWorld = LayOutText("hello world", one).preferredSize.x;
    const TextLayoutResult r = LayOutText("hello world again", Settings(20, {helloWorld + 2, 0}));
    EXPECT_EQ(r.lineCount, 2);
    // Spaces take up width but lay no glyph, hence "helloworld" in one piece.
    EXPECT_EQ(Lines(r), (std::vector<std::u32string>{U"helloworld", U"again"}));
    const float full = LayOutText("hello world again", one).preferredSize.x;
    EXPECT_NEAR(r.preferredSize.x, full, 0.01f);  // the unwrapped width

    const TextLayoutResult longWord = LayOutText("abcdefghijklmnopqrstuvwxyz", Settings(20, {60, 0}));
    EXPECT_GT(longWord.lineCount, 2);
    // All 26 letters are still there: splitting a word neither drops a letter nor adds a hyphen.
    EXPECT_EQ(longWord.glyphs.size(), 26u);
    EXPECT_LE(Bounds(longWord).maxX, 62);

    TextSettings noWrap = Settings(20, {60, 0});
    // The same 60-unit box that split the long word, now ignored.
    noWrap.wrap = false;
    EXPECT_EQ(LayOutText("hello world again", noWrap).lineCount, 1);
}

TEST_F(TextLayout, CjkWrapsBetweenAnyCharactersButKeepsPunctuationOffTheLineStart) {
    const float three = LayOutText("第一层", Settings(20, {0, 0})).preferredSize.x;
    // One spare unit keeps rounding from pushing the third character down; a fourth still cannot
    // fit.
    const TextLayoutResult r = LayOutText("第一层第二层第三层", Settings(20, {three + 1, 0}));
    EXPECT_EQ(r.lineCount, 3);
    EXPECT_EQ(Lines(r), (std::vector<std::u32string>{U"第一层", U"第二层", U"第三层"}));
    EXPECT_LE(Bounds(r).maxX, three + 1);

    // The full stop may not begin a line: the character before it moves down with it.
    const TextLayoutResult punct = LayOutText("一二三。四", Settings(20, {three + 1, 0}));
    EXPECT_EQ(Lines(punct), (std::vector<std::u32string>{U"一二", U"三。四"}));
    // Japanese mixes kana and kanji; a Latin word next to CJK still breaks at the seam.
    const TextLayoutResult mixed = LayOutText("床はabc", Settings(20, {three, 0}));
    // The first two characters leave about one character's width free, and "abc" moves down whole
    // instead of being split to fill it.
    EXPECT_EQ(Lines(mixed), (std::vector<std::u32string>{U"床は", U"abc"}));
}

TEST_F(TextLayout, NewlinesStartLinesAndLineSpacingSpreadsThem) {
    TextSettings s = Settings(20, {0, 0});
    const TextLayoutResult r = LayOutText("a\nb\n\nc", s);
    // The lines are a, b, an empty one and c: four lines but three glyphs.
    EXPECT_EQ(r.lineCount, 4);
    ASSERT_EQ(r.glyphs.size(), 3u);
    const float lineHeight = Font::Default()->MetricsAt(20).lineHeight;
    EXPECT_NEAR(r.glyphs[0].min.x, r.glyphs[1].min.x, 3);
    EXPECT_NEAR(r.glyphs[0].min.y - r.glyphs[1].min.y, lineHeight, 1.5f);
    // From b to c is two line heights because the empty line takes its full height, which the
    // preferred height below counts as well.
    EXPECT_NEAR(r.glyphs[1].min.y - r.glyphs[2].min.y, 2 * lineHeight, 1.5f);
    EXPECT_NEAR(r.preferredSize.y, 4 * lineHeight, 0.5f);

    // The spacing is a factor on the line height, so 2 puts the baselines two line heights apart.
    s.lineSpacing = 2;
    const TextLayoutResult spaced = LayOutText("a\nb", s);
    EXPECT_NEAR(spaced.glyphs[0].min.y - spaced.glyphs[1].min.y, 2 * lineHeight, 1.5f);
    EXPECT_EQ(LayOutText("", s).lineCount, 0);
}

TEST_F(TextLayout, MissingGlyphsAndBrokenBytesDrawNoBox) {
    const TextSettings s = Settings(20, {0, 0});
    const TextLayoutResult plain = LayOutText("ab", s);
    // U+E000 is private use and U+1F600 an emoji: the font has neither.
    const TextLayoutResult missing = LayOutText(
        "a\xEE\x80\x80\xF0\x9F\x98\x80"
        "b",
        s);
    // The literal is split before its b because b is a hex digit and would otherwise join the \x80
    // escape.
    ASSERT_EQ(missing.glyphs.size(), 2u);
    EXPECT_EQ(missing.glyphs[1].code, U'b');
    EXPECT_NEAR(missing.preferredSize.x, plain.preferredSize.x, 0.01f);
    // Offsets count bytes of the source text, skipped characters included: 1 for a, 3 for U+E000
    // and 4 for U+1F600 put b at 8.
    EXPECT_EQ(missing.glyphs[1].byteOffset, 8u);

    const TextLayoutResult broken = LayOutText(
        "a\xFF\xC3"
        "b",
        s);
    // Broken bytes may vanish or become the replacement character U+FFFD; either passes.
    for (const LaidGlyph& g : broken.glyphs)
        EXPECT_TRUE(g.code == U'a' || g.code == U'b' || g.code == 0xFFFD);
    // \xC3 opens a two-byte sequence, but b cannot continue it, so b must survive as a character
    // of its own at byte 3.
    EXPECT_EQ(broken.glyphs.back().byteOffset, 3u);
    // The loop's reference to the glyphs member keeps the temporary result alive until the loop
    // ends.
    for (const LaidGlyph& g : LayOutText("第0层 Layer 0 床 0", s).glyphs)
        EXPECT_TRUE(g.atlas) << static_cast<std::uint32_t>(g.code);
}

TEST_F(TextLayout, RichTextTagsColourSizeAndOtherwiseStayText) {
    TextSettings s = Settings(20, {0, 0});
    s.color = {0, 0, 0, 0.5f};
    s.richText = true;
    const TextLayoutResult r = LayOutText("<color=#ff0000>R</color>G<size=40>B</size>", s);
    ASSERT_EQ(r.glyphs.size(), 3u);
    EXPECT_EQ(r.glyphs[0].color, (Color{1, 0, 0, 0.5f}));  // the label's alpha still applies
    // The closing tag brings back the label's own colour.
    EXPECT_EQ(r.glyphs[1].color, s.color);
    // Size 40 against 20 should double the height; 1.6 leaves room for G and B having different
    // shapes.
    EXPECT_GT(r.glyphs[2].max.y - r.glyphs[2].min.y, 1.6f * (r.glyphs[1].max.y - r.glyphs[1].min.y));

    // The same letter twice, so only the weight can make the two atlas places differ.
    const TextLayoutResult bold = LayOutText("<b>W</b>W", s);
    ASSERT_EQ(bold.glyphs.size(), 2u);
    EXPECT_NE(bold.glyphs[0].uvMin, bold.glyphs[1].uvMin);  // a glyph of its own

    // Unknown or malformed tags, and tags when rich text is off, are shown as they are.
    EXPECT_EQ(LayOutText("<color=#zz>x", s).glyphs.size(), 12u);
    // 6 for the unknown tag, 1 for x and 4 for a closing tag that closes nothing: 11.
    EXPECT_EQ(LayOutText("<wave>x</b>", s).glyphs.size(), 11u);
    s.richText = false;
    EXPECT_EQ(LayOutText("<b>x</b>", s).glyphs.size(), 8u);
}

TEST_F(TextLayout, PixelScaleRastersLargerButKeepsTextUnits) {
    TextSettings s = Settings(24, {0, 0});
    const TextLayoutResult normal = LayOutText("Ag", s);
    s.pixelScale = 2;
    const TextLayoutResult sharp = LayOutText("Ag", s);
    ASSERT_EQ(sharp.glyphs.size(), 2u);
    EXPECT_NEAR(sharp.preferredSize.x, normal.preferredSize.x, 1.5f);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(sharp.glyphs[i].max.y - sharp.glyphs[i].min.y,
                    normal.glyphs[i].max.y - normal.glyphs[i].min.y, 1.0f);
        // Atlas coordinates are fractions of its width, so multiplying by that width gives the
        // texels the glyph covers. At scale 2 there must be two for each text unit.
        const float texels =
            (sharp.glyphs[i].uvMax.x - sharp.glyphs[i].uvMin.x) * sharp.glyphs[i].atlas->Width();
        const float units = sharp.glyphs[i].max.x - sharp.glyphs[i].min.x;
        EXPECT_NEAR(texels, units * 2, 0.01f);
    }
}

}  // namespace
}  // namespace Stage
