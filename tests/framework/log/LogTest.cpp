// Levels, switches, mark-up and channels of the log facade.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Math.h"
#include "framework/log/Log.h"

namespace TrellEngine {
namespace {

// One console line with its channel. The text is a copy, because the callback receives only a
// view.
struct Captured {
    Stage::ConsoleChannel channel;
    std::string text;
};

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Stage::Console::SetCapture([this](Stage::ConsoleChannel c, std::string_view t) {
            lines.push_back({c, std::string(t)});
        });
    }
    // The callback writes into this fixture's lines, so it is removed before the fixture dies. The
    // switches are static and would otherwise stay off for later tests.
    void TearDown() override {
        Stage::Console::SetCapture({});
        Log::IsOpen = Log::IsDebug = true;
    }
    // One call per level in a fixed order; the tests match lines by position, with Debug first.
    void LogEveryLevel() {
        Log::Debug("d");
        Log::Info("i");
        Log::Warning("w");
        Log::Error("e");
        Log::Except("x");
        Log::Critical("c");
    }
    std::vector<Captured> lines;
};

TEST_F(LogTest, EachLevelHasItsPrefixColourAndChannel) {
    LogEveryLevel();
    using C = Stage::ConsoleChannel;
    const std::vector<std::pair<C, std::string>> expected = {
        {C::Normal, "<color=#FFFFFF>[Debug] d</color>"},
        {C::Normal, "<color=#0BCD32>[Info] i</color>"},
        {C::Warning, "<color=#DBDB00>[Warning] w</color>"},
        {C::Error, "<color=#D40909>[Error] e</color>"},
        {C::Normal, "<color=#0707D2>[Except] x</color>"},
        {C::Normal, "<color=#878787>[Critical] c</color>"},
    };
    // Stops the test on a mismatch, since the loop below indexes both lists by the same position.
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(lines[i].channel, expected[i].first) << i;
        EXPECT_EQ(lines[i].text, expected[i].second);
    }
    // No call above uses the normal level, so its colour is asked for directly; it equals the one
    // for critical.
    EXPECT_STREQ(Log::_GetLogModeColor(Log::LEVEL::normal), "#878787");
}

TEST_F(LogTest, MasterAndLevelSwitchesSilence) {
    Log::Close();
    LogEveryLevel();
    EXPECT_TRUE(lines.empty());
    Log::Open();
    // Only the debug line is lost: six calls leave five lines, and the first is now Info.
    Log::IsDebug = false;
    LogEveryLevel();
    EXPECT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines.front().text, "<color=#0BCD32>[Info] i</color>");
}

TEST_F(LogTest, AnyContentHasATextForm) {
    // A typed null pointer, which must print as an empty text after the prefix.
    const char* none = nullptr;
    Log::Info(none);
    Log::Info(42);
    Log::Info(Stage::Vec3{1, 2, 3});
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "<color=#0BCD32>[Info] </color>");
    EXPECT_EQ(lines[1].text, "<color=#0BCD32>[Info] 42</color>");
    EXPECT_EQ(lines[2].text, "<color=#0BCD32>[Info] (1.0, 2.0, 3.0)</color>");
}

}  // namespace
}  // namespace TrellEngine
