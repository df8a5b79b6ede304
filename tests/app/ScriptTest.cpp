// Timed input scripts: reading them (every bad line reported with its number) and playing them
// through the real lumbra executable.
#include <gtest/gtest.h>

#include "tests/app/RunLumbra.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/LaunchOptions.h"
#include "engine/app/Script.h"

namespace Lumbra {
namespace {

namespace fs = std::filesystem;
using Stage::LoadScript;
using Stage::MaxScriptBytes;
using Stage::ParseLaunchOptions;
using Stage::ParseScript;
using Stage::ScriptAction;
using Stage::ScriptCommand;
using Stage::ScriptParse;
using Stage::UsageText;

TEST(ScriptParse, GoodLinesBecomeCommandsInFileOrder) {
    const ScriptParse parse = ParseScript(
        "# a comment line\n"
        "\n"
        "1.5 tap Btn_Guanka\n"
        "  4.0\ttap   # the play area\n"
        "4 screenshot shots/out.png\r\n"
        ".5e\n"  // bad, to show numbering goes on past blank and comment lines
        "12 quit",
        "s.txt");
    ASSERT_EQ(parse.errors,
              std::vector<std::string>{"s.txt:6: '.5e' is not a time in seconds (such as 1.5)"});
    // ASSERT, because the loop below indexes `expected` by command and would read past its four
    // rows if a fifth command came out.
    ASSERT_EQ(parse.commands.size(), 4u);
    const struct {
        double time;
        ScriptAction action;
        const char* argument;
        int line;
    } expected[] = {
        {1.5, ScriptAction::Tap, "Btn_Guanka", 3},
        {4.0, ScriptAction::Tap, "", 4},
        {4.0, ScriptAction::Screenshot, "shots/out.png", 5},
        {12.0, ScriptAction::Quit, "", 7},
    };
    for (std::size_t i = 0; i < parse.commands.size(); ++i) {
        const ScriptCommand& c = parse.commands[i];
        EXPECT_DOUBLE_EQ(c.time, expected[i].time) << i;
        EXPECT_EQ(c.action, expected[i].action) << i;
        EXPECT_EQ(c.argument, expected[i].argument) << i;
        EXPECT_EQ(c.line, expected[i].line) << i;
    }
}

TEST(ScriptParse, EveryBadLineIsReportedWithItsNumber) {
    // Each reason is the beginning of the message, not all of it. The long word has 39 characters
    // and is cut to its first 32 plus dots. A typed backslash comes out as \x5c, so it can't be
    // mistaken for the start of an escaped byte.
    const std::pair<const char*, const char*> cases[] = {
        {"-1 quit", "'-1' is not a time in seconds"},
        {"1e3 quit", "'1e3' is not a time in seconds"},
        {"1.2.3 quit", "'1.2.3' is not a time in seconds"},
        {"inf quit", "'inf' is not a time in seconds"},
        {"tap Btn_Guanka", "'tap' is not a time in seconds"},
        {"3", "the time needs a command after it: tap [NAME], screenshot FILE or quit"},
        {"3 tapp Btn", "unknown command 'tapp' (tap [NAME], screenshot FILE or quit)"},
        {"3 tap Btn_A Btn_B", "tap takes at most one element name, not 2 words"},
        {"3 screenshot", "screenshot takes one file name"},
        {"3 screenshot a.png b.png", "screenshot takes one file name"},
        {"3 quit now", "quit takes nothing after it"},
        // Quoted words are cut short and show what would not print as bytes.
        {"3 \x1b[2Jtap", "unknown command '\\x1b[2Jtap' ("},
        {"a23456789012345678901234567890123456789 quit",
         "'a2345678901234567890123456789012...' is not a time"},
        {"\x01\\ quit", "'\\x01\\x5c' is not a time"},
    };
    for (const auto& [line, reason] : cases) {
        const ScriptParse parse = ParseScript(std::string("0 tap\n") + line + "\n", "x");
        ASSERT_EQ(parse.errors.size(), 1u) << line;
        EXPECT_EQ(parse.errors[0].rfind(std::string("x:2: ") + reason, 0), 0u) << parse.errors[0];
    }
    // Times must not go down; equal times are fine, and a bad line does not move the bar.
    const ScriptParse order = ParseScript("2 tap\n2 tap\n1 tap\nbad\n2.5 quit\n", "x");
    EXPECT_EQ(order.errors,
              (std::vector<std::string>{
                  "x:3: time 1 is earlier than the command before it (2): times must not go down",
                  "x:4: 'bad' is not a time in seconds (such as 1.5)"}));
    // The bar is 2 after the first two taps: 1 is refused, 'bad' is reported for its form, and 2.5
    // passes, which leaves the three commands at 2, 2 and 2.5.
    EXPECT_EQ(order.commands.size(), 3u);
}

TEST(ScriptParse, AFileThatCannotBeReadIsOneClearError) {
    EXPECT_EQ(LoadScript("/nonexistent/script.txt").errors,
              std::vector<std::string>{
                  "cannot read the script '/nonexistent/script.txt': No such file or directory"});
    EXPECT_EQ(LoadScript("/tmp").errors,
              std::vector<std::string>{"cannot read the script '/tmp': it is a folder"});
    // /dev/zero never reaches an end, so it has to be refused by its kind; reading until the end
    // would not finish.
    EXPECT_EQ(LoadScript("/dev/zero").errors,
              std::vector<std::string>{"cannot read the script '/dev/zero': it is not a regular file"});
    const fs::path fifo = fs::temp_directory_path() / ("lumbra-fifo-" + std::to_string(::getpid()));
    // Opening a FIFO for reading normally blocks until some process opens it for writing. None
    // does here, so a loader that simply opened the path would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(
        LoadScript(fifo.string()).errors,
        std::vector<std::string>{"cannot read the script '" + fifo.string() + "': it is not a regular file"});
    fs::remove(fifo);
}

TEST(ScriptParse, AFileOverTheSizeLimitIsOneClearErrorAndIsNotRead) {
    const fs::path big = fs::temp_directory_path() / ("lumbra-big-script-" + std::to_string(::getpid()));
    // The temporary stream closes at the end of the statement, so the 7 bytes are in the file
    // before it is resized.
    std::ofstream(big) << "1 quit\n";
    // 6442450944 bytes is more than 32 bits can hold, so a size cut to 32 bits would come out
    // wrong here.
    fs::resize_file(big, 6ull << 30);  // sparse: six gigabytes that take no disk
    const std::string error = "cannot read the script '" + big.string() + "': it is larger than " +
                              std::to_string(MaxScriptBytes) + " bytes";
    EXPECT_EQ(LoadScript(big.string()).errors, std::vector<std::string>{error});
    fs::resize_file(big, MaxScriptBytes + 1);
    EXPECT_EQ(LoadScript(big.string()).errors, std::vector<std::string>{error});
    fs::resize_file(big, MaxScriptBytes);  // at the limit: read (and its zero bytes are bad lines)
    // Only the absence of the size error is checked: the file is now the good line and then zero
    // bytes, whose own errors aren't pinned here.
    const auto atLimit = LoadScript(big.string()).errors;
    EXPECT_EQ(std::find(atLimit.begin(), atLimit.end(), error), atLimit.end());
    fs::remove(big);
}

TEST(ScriptParse, AByteOrderMarkAtTheStartIsAccepted) {
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows: joined up, the 1 of "1 tap" would become part of \xBF.
    const ScriptParse parse = ParseScript(
        "\xEF\xBB\xBF"
        "1 tap\n2 quit\n",
        "x");
    EXPECT_TRUE(parse.errors.empty()) << parse.errors[0];
    EXPECT_EQ(parse.commands.size(), 2u);
}

TEST(ScriptParse, TheCommandLineTakesAScriptFile) {
    EXPECT_EQ(ParseLaunchOptions({"--script", "run.txt"}).options.scriptPath, "run.txt");
    EXPECT_EQ(ParseLaunchOptions({"--script="}).error, "--script needs a script file");
    EXPECT_NE(UsageText().find("--script FILE"), std::string::npos);
}

// --- end to end ----------------------------------------------------------------------------

using Lumbra::Testing::RunLumbra;
using Lumbra::Testing::RunResult;

class ScriptRun : public Lumbra::Testing::ScratchFolder {
protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        // Made here and left empty, so that a test can tell from it whether the game got as far as
        // writing a profile.
        fs::create_directories(dir / "data");
    }

    /// Runs a script headless at 60 frames a second, capped at `frames` frames.
    RunResult Play(const std::string& script, int frames = 600) {
        std::ofstream(dir / "script.txt") << script;
        // 600 frames of 0.0166667 s are about 10 s of game time. A run whose script never quits
        // ends there, and a command at 5 s is within reach unless quit comes first.
        return RunLumbra("--headless --fixed-dt 0.0166667 --screen 360x640 --frames " +
                         std::to_string(frames) + " --data-dir " + (dir / "data").string() + " --script " +
                         (dir / "script.txt").string());
    }
};

// A PNG file starts with one non-ASCII byte and then the letters PNG, hence the offset of 1. A
// missing file or one under 8 bytes fails the read, and the result is false.
bool IsPng(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::array<char, 8> head{};
    in.read(head.data(), head.size());
    return in && std::string(head.data() + 1, 3) == "PNG";
}

TEST_F(ScriptRun, AMissingNameIsAWarningAndTheScriptGoesOnToQuit) {
    const fs::path shot = dir / "after.png";
    const fs::path late = dir / "late.png";
    const RunResult r = Play(
        "0.2 tap Btn_NoSuchElement\n"
        "0.3 tap\n"
        "0.5 screenshot " +
        shot.string() +
        "\n"
        "0.6 quit\n"
        "5 screenshot " +
        late.string() + "\n");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("script: line 1: no active element is named 'Btn_NoSuchElement'; tap skipped"),
              std::string::npos)
        << r.output;
    EXPECT_TRUE(IsPng(shot));
    EXPECT_FALSE(fs::exists(late));  // quit ended the run before 5 s
}

TEST_F(ScriptRun, AScreenshotThatCannotBeWrittenIsAnErrorLineAndTheRunGoesOn) {
    // The folder is never created, so the write must fail; the second shot then shows that later
    // commands still run.
    const fs::path bad = dir / "missing-folder" / "shot.png";
    const fs::path good = dir / "good.png";
    const RunResult r =
        Play("0.1 screenshot " + bad.string() + "\n0.2 screenshot " + good.string() + "\n0.3 quit\n");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("script: line 1: no screenshot: cannot write " + bad.string()), std::string::npos)
        << r.output;
    EXPECT_TRUE(IsPng(good));
}

TEST_F(ScriptRun, BadLinesStopTheRunBeforeAnythingRuns) {
    // This shot is due at time 0 from a good line, so its absence shows that the script is checked
    // as a whole before its first command runs.
    const fs::path shot = dir / "never.png";
    const RunResult r = Play("0 screenshot " + shot.string() + "\n# fine\n1 jump\n2 quit\nsoon quit\n");
    EXPECT_EQ(r.exitCode, 2) << r.output;
    const std::string file = (dir / "script.txt").string();
    EXPECT_NE(r.output.find("lumbra: " + file + ":3: unknown command 'jump'"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("lumbra: " + file + ":5: 'soon' is not a time"), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(shot));
    EXPECT_TRUE(fs::is_empty(dir / "data"));  // the game never started: no profile

    const fs::path big = dir / "big.txt";
    std::ofstream(big) << "1 quit\n";
    fs::resize_file(big, 6ull << 30);  // sparse
    const RunResult huge = RunLumbra("--headless --frames 5 --script " + big.string());
    EXPECT_EQ(huge.exitCode, 2) << huge.output;
    // The number is written out here, so changing MaxScriptBytes means changing this line too.
    EXPECT_NE(huge.output.find("it is larger than 1048576 bytes"), std::string::npos) << huge.output;
    fs::remove(big);

    const RunResult missing = RunLumbra("--headless --frames 5 --script " + (dir / "none.txt").string());
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.output.find("cannot read the script '" + (dir / "none.txt").string() + "'"),
              std::string::npos)
        << missing.output;
}

}  // namespace
}  // namespace Lumbra
