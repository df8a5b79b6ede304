/*
 * Checks a typed value box and the text helpers of the same framework. The box is written and read
 * both through its own type and through its untyped base, which must agree because they are one
 * object. The line splitter runs against a fixed table and then against random texts, where a
 * simple second reading of the breaks serves as the expected result. The remaining tests cover
 * reading line by line with a caller-held position, display names for fields, and full type names.
 */
#include <gtest/gtest.h>

#include <any>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "framework/velt/Utility.h"
#include "framework/velt/Variable.h"

namespace {

using VeltEngine::TypeOf;
using VeltEngine::Utility;
using VeltEngine::Variable;

TEST(VariableTest, TypedBoxesThroughTheirUntypedFace) {
    Variable<int> empty;
    Variable<int> five(5);
    Variable<std::string> name(std::string("Ann"));
    EXPECT_EQ(empty.ToString(), "<Null>");
    // An empty box hands out the type's default value instead of throwing, so 0 alone doesn't tell
    // empty from a stored zero; HasValue does.
    EXPECT_EQ(empty.Value(), 0);
    EXPECT_EQ(five.ToString(), "5");
    EXPECT_EQ(name.ToString(), "Ann");

    // A reference to the same box, so writes through it must show up in five.
    Variable<>& untyped = five;
    EXPECT_EQ(untyped.GetType(), TypeOf<int>());
    EXPECT_EQ(std::any_cast<int>(untyped.GetValue()), 5);
    untyped.SetValue(std::any(7));
    EXPECT_EQ(five.Value(), 7);
    // Another type is refused and changes nothing; an empty value stores none.
    EXPECT_THROW(untyped.SetValue(std::any(7.5)), Stage::InvalidCastError);
    EXPECT_EQ(five.Value(), 7);
    untyped.SetValue(std::any());
    EXPECT_FALSE(untyped.GetValue().has_value());
    EXPECT_EQ(untyped.ToString(), "<Null>");

    // The box was emptied just above; it is filled again so that Reset has something to clear.
    five.SetTypedValue(3);
    untyped.Reset();
    EXPECT_FALSE(five.HasValue());
}

struct LinesCase {
    std::string text;
    std::vector<std::string> lines;
};

TEST(UtilityTextTest, SplitToLinesKeepsInnerEmptyLinesAndDropsTheFinalBreak) {
    // "\r\n" counts as one break, while a lone "\r" or "\n" is a break too. In "a\rb\r\r\nc" the
    // breaks are "\r", "\r" and "\r\n", which leaves one empty line between b and c. A text of
    // just "\n" is one empty line, but an empty text has no lines.
    const std::vector<LinesCase> cases = {
        {"a\r\nb\n\nc", {"a", "b", "", "c"}},
        {"a\r\nb\n\nc\n", {"a", "b", "", "c"}},
        {"a\rb\r\r\nc", {"a", "b", "", "c"}},
        {"", {}},
        {"\n", {""}},
        {"one", {"one"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Utility::Text::SplitToLines(c.text), c.lines) << c.text;
}

// Random texts of letters and breaks: no line holds a break, and the lines joined again give the
// text back up to how each break was spelt.
TEST(UtilityTextTest, SplitToLinesOfRandomTexts) {
    // The fixed seed gives the same texts on each run, so a failing round number can be
    // reproduced.
    std::mt19937 random(17);
    // The zero byte and 0xFF must pass through as ordinary characters. The braces add no
    // terminator, so sizeof is exactly the 6 choices.
    const char alphabet[] = {'a', 'b', '\r', '\n', '\0', '\xff'};
    for (int round = 0; round < 2000; ++round) {
        std::string text(random() % 24, ' ');
        for (char& c : text) c = alphabet[random() % sizeof(alphabet)];
        const std::vector<std::string> lines = Utility::Text::SplitToLines(text);
        std::string joined, canonical;
        for (const auto& line : lines) {
            EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
            joined += line + "\n";
        }
        for (std::size_t i = 0; i < text.size(); ++i) {
            // The "\r" of a "\r\n" pair is skipped and its "\n" writes the single break: "a\r\nb"
            // becomes "a\nb".
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
            canonical += text[i] == '\r' ? '\n' : text[i];
        }
        // Joining puts a break after each line, the last included, so a text without a final break
        // gets one here. An empty text has no lines and must stay empty.
        if (!canonical.empty() && canonical.back() != '\n') canonical += '\n';
        EXPECT_EQ(joined, canonical) << round;
    }
}

TEST(UtilityTextTest, ReadLineAdvancesPastEachBreak) {
    const std::string text = "ab\r\ncd";
    std::size_t position = 0;
    EXPECT_EQ(Utility::Text::ReadLine(text, position), "ab");
    // Two letters plus the two characters of "\r\n"; the next call starts right at "c".
    EXPECT_EQ(position, 4u);
    EXPECT_EQ(Utility::Text::ReadLine(text, position), "cd");
    EXPECT_EQ(position, text.size());
    EXPECT_EQ(Utility::Text::ReadLine(text, position), std::nullopt);
    // A position beyond the end gives no line, just like one exactly at the end.
    position = 99;
    EXPECT_EQ(Utility::Text::ReadLine(text, position), std::nullopt);
}

TEST(UtilityTextTest, FieldNameForDisplay) {
    // One leading "m_" is dropped, so "m_m_Value" keeps its second. A run of capitals stays
    // together except for the last one when a small letter follows, since that one starts the next
    // word: "HPValue" gives "HP Value". Small first letters are not raised.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"m_MaxSpeed", "Max Speed"},
        {"HPValue", "HP Value"},
        {"", ""},
        {"speed", "speed"},
        {"m_", ""},
        {"URL", "URL"},
        {"getHTTPResponse", "get HTTP Response"},
        {"m_m_Value", "m_ Value"},
        {"  padded", "padded"},
        {"x2Pos", "x2 Pos"},
    };
    for (const auto& [field, shown] : cases)
        EXPECT_EQ(Utility::Text::FieldNameForDisplay(field), shown) << field;
}

TEST(UtilityTextTest, FullNamesOfTypes) {
    // With an empty member name the dot is left out as well.
    EXPECT_EQ(Utility::Text::GetFullName(&TypeOf<Stage::Error>(), ""), "Stage::Error");
    EXPECT_EQ(Utility::Text::GetFullName(&TypeOf<Stage::Error>(), "a"), "Stage::Error.a");
    try {
        Utility::Text::GetFullName(nullptr, "a");
        // Reached only if nothing was thrown; without it a missing exception would pass unnoticed.
        FAIL();
    } catch (const Stage::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Type is invalid.");
    }
}

}  // namespace
