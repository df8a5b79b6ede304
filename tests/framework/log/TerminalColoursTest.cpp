// The log's colour mark-up as a terminal shows it.
#include <gtest/gtest.h>

#include "framework/log/TerminalColours.h"

namespace TrellEngine {
namespace {

TEST(TerminalColours, MarkupBecomesColourSequencesAndEverythingElseStays) {
    struct Case {
        const char* line;
        const char* shown;
    };
    // Each pair of hex digits becomes a decimal number: 0B, CD and 32 give 11;205;50. Lower-case
    // digits work too. An opening tag with five digits, a non-hex digit or no closing bracket
    // stays as it is, but a closing tag becomes the reset sequence even then.
    const Case cases[] = {
        {"<color=#0BCD32>[Info] ready</color>", "\x1b[38;2;11;205;50m[Info] ready\x1b[0m"},
        {"<color=#878787>[Critical] a</color> and <color=#ffffff>b</color>",
         "\x1b[38;2;135;135;135m[Critical] a\x1b[0m and \x1b[38;2;255;255;255mb\x1b[0m"},
        {"plain text", "plain text"},
        {"<color=#12345>short</color>", "<color=#12345>short\x1b[0m"},
        {"<color=#GG0000>not hex", "<color=#GG0000>not hex"},
        {"<color=#123456", "<color=#123456"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ColourMarkupToAnsi(c.line), c.shown) << c.line;
}

}  // namespace
}  // namespace TrellEngine
