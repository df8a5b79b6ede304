/*
 * Checks that numbers survive the trip to text and back. Read takes the longest number at the
 * start of a text and returns how many characters it used, ReadAll accepts a text only if all of
 * it is one number, and Write gives the shortest text that reads back to the same value.
 * Hand-picked cases fix the grammar and the limits, then random bit patterns compare the results
 * with std::to_chars and std::from_chars.
 */
#include "engine/core/NumberText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace {

namespace NumberText = Stage::NumberText;

struct ReadCase {
    const char* text;
    std::size_t length;  // characters read; 0: no number
    double value;
};

TEST(NumberText, ReadsFromCharsGrammarOnly) {
    const ReadCase cases[] = {
        {"0.0166667", 9, 0.0166667},
        {"1.5s", 3, 1.5},
        {"-2e3px", 4, -2000},
        {".5", 2, 0.5},
        {"5.", 2, 5},
        {"1e", 1, 1},
        {"1e+", 1, 1},
        {"7E-1", 4, 0.7},
        {"+1", 0, 0},
        {" 1", 0, 0},
        {"0x10", 1, 0},
        {".", 0, 0},
        {"-", 0, 0},
        {"", 0, 0},
        {"e5", 0, 0},
        {"1e999", 0, 0},
        {"-1e999", 0, 0},
    };
    for (const ReadCase& c : cases) {
        // A marker value: when nothing is read, including for a number out of range such as 1e999,
        // the output must still be 42.
        double value = 42;
        EXPECT_EQ(NumberText::Read(c.text, value), c.length) << c.text;
        EXPECT_EQ(value, c.length ? c.value : 42) << c.text;
    }
    double special = 0;
    // Letter case is ignored and reading stops before the "!", which leaves 8 characters.
    EXPECT_EQ(NumberText::Read("INFinity!", special), 8u);
    EXPECT_TRUE(std::isinf(special));
    EXPECT_EQ(NumberText::Read("-nan", special), 4u);
    EXPECT_TRUE(std::isnan(special));
}

TEST(NumberText, ReadAllNeedsTheWholeText) {
    double d = 0;
    EXPECT_TRUE(NumberText::ReadAll("0.25", d));
    EXPECT_EQ(d, 0.25);
    EXPECT_FALSE(NumberText::ReadAll("0.25x", d));
    EXPECT_FALSE(NumberText::ReadAll("", d));
    float f = 0;
    EXPECT_TRUE(NumberText::ReadAll("3.4028235e38", f));
    EXPECT_EQ(f, std::numeric_limits<float>::max());
    EXPECT_FALSE(NumberText::ReadAll("3.5e38", f));  // beyond float, though a double holds it
    // The refused text left f as the previous read had set it.
    EXPECT_EQ(f, std::numeric_limits<float>::max());
}

// A float read straight from text, not through a double (which could round twice).
TEST(NumberText, ReadsFloatsWithOneRounding) {
    float f = 0;
    // The text lies just above 1 + 2^-24, the midpoint between 1 and the next float, so it rounds
    // up. A double would first land exactly on that midpoint, and the tie would then round down to
    // 1.
    ASSERT_TRUE(NumberText::ReadAll("1.00000005960464477550", f));
    EXPECT_EQ(f, std::nextafter(1.0f, 2.0f));
}

TEST(NumberText, WritesTheShortestTextThatReadsBack) {
    EXPECT_EQ(NumberText::Write(0.5), "0.5");
    EXPECT_EQ(NumberText::Write(720.0f), "720");
    // The shortest text depends on the type: "0.1" is enough for the float, although the same
    // value widened to double needs more digits.
    EXPECT_EQ(NumberText::Write(0.1f), "0.1");
    EXPECT_EQ(NumberText::Write(0.1), "0.1");
    EXPECT_EQ(NumberText::Write(-3.0), "-3");
    EXPECT_EQ(NumberText::Write(1e20), "1e+20");
    EXPECT_EQ(NumberText::Write(-std::numeric_limits<double>::infinity()), "-inf");
    EXPECT_EQ(NumberText::Write(std::numeric_limits<float>::quiet_NaN()), "nan");
}

// The standard library's exact conversions, where this build has them, agree bit for bit.
TEST(NumberText, AgreesWithTheStandardConversions) {
    // The fixed seed makes a failure repeatable.
    std::mt19937_64 random(7);
    std::uniform_int_distribution<std::uint64_t> bits;
    for (int i = 0; i < 20000; ++i) {
        const double d = std::bit_cast<double>(bits(random));
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(bits(random)));
        for (const double value : {d, static_cast<double>(f)}) {
            // Random bits also produce infinities and NaN, and a NaN would fail the equality check
            // even if read back correctly.
            if (!std::isfinite(value)) continue;
            const std::string text = NumberText::Write(value);
            double back = 0;
            ASSERT_TRUE(NumberText::ReadAll(text, back)) << text;
            ASSERT_EQ(back, value) << text;
            char expected[64];
            const auto written = std::to_chars(expected, expected + sizeof expected, value);
            // Lengths are compared, not characters; the reads before and after this show that the
            // text means the same value.
            ASSERT_EQ(text.size(), static_cast<std::size_t>(written.ptr - expected)) << text;
            double standard = 0;
            std::from_chars(text.data(), text.data() + text.size(), standard);
            ASSERT_EQ(standard, value);
        }
        if (!std::isfinite(f)) continue;
        const std::string text = NumberText::Write(f);
        float back = 0;
        ASSERT_TRUE(NumberText::ReadAll(text, back)) << text;
        ASSERT_EQ(back, f) << text;
    }
}

}  // namespace
