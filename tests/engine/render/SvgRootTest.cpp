// Reading an SVG root's size from its text, stretching it and showing a part of it: every kind of
// broken text is refused or passed through without a crash.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/render/SvgRoot.h"

namespace Stage {
namespace {

// Feeds literal SVG texts to ReadSvgRoot, which may yield a root, then hands that root with the
// same text to StretchedSvg or SvgWindow. Those two rewrite the root tag and keep the text around
// it, so their results are compared as whole strings. The random test checks only that a root it
// gets has a positive size and that the calls return.
TEST(SvgRoot, RefusesWhatItCannotSizeWithoutDrawing) {
    for (const char* text :
         {"", "<svg", "<svgx width='1' height='1'>", "<svg width='10%' height='5'>",
          "<svg width='3em' height='5'>", "<svg width=4 height='5'>", "<svg width='-4' height='5'>",
          "<svg width='4' height='5", "<svg>", "<svg viewBox='0 0 0 4'>",
          // a box too large for a float is no size, not an infinite one
          "<svg viewBox='0 0 60 1e39'>", "<svg width='5' viewBox='0 0 60 1e39'>"})
        EXPECT_FALSE(ReadSvgRoot(text)) << text;
}

TEST(SvgRoot, StretchingKeepsTheRestOfTheDocument) {
    const std::string text = R"(<?xml?><svg id='a"b' width="4" height="2"><rect/></svg>)";
    const auto root = ReadSvgRoot(text);
    ASSERT_TRUE(root);
    // With no viewBox in the text, the old size 4 by 2 becomes one, so the content keeps its
    // coordinates at 9 by 7. The double quote inside the single-quoted id must not end that value.
    const auto stretched = StretchedSvg(text, *root, 9, 7);
    ASSERT_TRUE(stretched);
    EXPECT_EQ(*stretched, R"(<?xml?><svg id='a"b' width="9" height="7" preserveAspectRatio="none" )"
                          R"(viewBox="0 0 4 2"><rect/></svg>)");
}

TEST(SvgRoot, AWindowShowsABoxOfTheContentInPlaceOfTheRootsOwn) {
    const std::string text = R"(<svg width="720" height="1560" viewBox="10 0 720 1560"><rect/></svg>)";
    const auto root = ReadSvgRoot(text);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->viewX, 10);
    EXPECT_EQ(root->viewY, 0);
    // A box 195.5 units high fills a height of 391, a scale of 2 against 1 across.
    const auto band = SvgWindow(text, *root, 10, 390, 720, 195.5f, 720, 391);
    ASSERT_TRUE(band);
    EXPECT_EQ(*band, R"(<svg width="720" height="391" preserveAspectRatio="none" viewBox="10 390 720 195.5">)"
                     R"(<rect/></svg>)");
}

TEST(SvgRoot, MangledRootsNeverCrash) {
    const std::string seed = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40pt" height='20' )"
                             R"(viewBox="0 0 40 20" preserveAspectRatio="none"/>)";
    // A fixed seed repeats the same edits on every run.
    std::mt19937 random(5);
    const std::string alphabet = "<>=\"' /svgwidthviewBox0123456789.-e%";
    for (int round = 0; round < 3000; ++round) {
        std::string text = seed;
        for (int edits = 1 + static_cast<int>(random() % 4); edits > 0; --edits) {
            // One past the end is a valid place to insert, but leaves nothing to erase.
            const std::size_t at = random() % (text.size() + 1);
            if (random() % 2 == 0 && at < text.size())
                text.erase(at, 1 + random() % 3);
            else
                text.insert(at, 1, alphabet[random() % alphabet.size()]);
        }
        if (const auto root = ReadSvgRoot(text)) {
            EXPECT_GT(root->width, 0);
            EXPECT_GT(root->height, 0);
            StretchedSvg(text, *root, 3, 5);
            SvgWindow(text, *root, 0, 1, 2, 3, 4, 5);
        }
    }
}

}  // namespace
}  // namespace Stage
