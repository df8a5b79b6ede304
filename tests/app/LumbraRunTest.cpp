// Runs the real lumbra executable headless and checks what it leaves behind and prints.
#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/storage/FolderLock.h"
#include "tests/app/RunLumbra.h"

#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace {

namespace fs = std::filesystem;

// Compared with the whole file as text, so key order and the absence of spaces count as well as
// the values. A new profile field has to be added here in the place where it is written.
constexpr const char* kNewProfile =
    R"({"Coin":0,"Record":0,"MapId":1,"PlayCount":0,"NnLockSkins":[0],"CurSkinId":0,"NnLockToufus":[0],"CurToufuId":0,"IsSound":true,"IsShake":true})";

using Lumbra::Testing::RunLumbra;
using Lumbra::Testing::RunResult;

// Runs within one test share `dir`, so a later run starts from the profile an earlier one left
// unless the test replaces it.
class LumbraRun : public Lumbra::Testing::ScratchFolder {
protected:
    // The default 120 frames at 1/60 s make about 2 s of game time, long enough for the
    // once-a-second profile write; a test that wants only the save on quitting passes fewer.
    RunResult RunFrames(int frames = 120) {
        return RunLumbra("--headless --frames " + std::to_string(frames) +
                         " --fixed-dt 0.0166667 --data-dir " + dir.string());
    }
    fs::path Profile() const { return dir / "LocalDataMgr.json"; }
};

/// Today's day of the year (1-366) on the local clock, as the profile store logs it.
int LocalDayOfYear() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // tm_yday counts from 0, so 1 January gives 0 + 1 = 1.
    return tm.tm_yday + 1;
}

TEST_F(LumbraRun, ANewPlayerGetsTheDefaultProfileAndTheStartUpLog) {
    const int dayBefore = LocalDayOfYear();
    const RunResult r = RunFrames();
    const int dayAfter = LocalDayOfYear();
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(ReadFile(Profile()), kNewProfile);
    EXPECT_NE(r.output.find("<color=#878787>[Critical] LocalDataMgr Awake...</color>"), std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("<color=#0BCD32>[Info] LocalDataMgr: </color>"), std::string::npos);
    // The day of the run (either side of a midnight that falls during it).
    const auto dataLine = [&r](int day) {
        // The closing tag is part of the search, so day 3 does not match a line that says 35.
        return r.output.find("<color=#FFFFFF>[Debug] Data: " + std::to_string(day) + "</color>") !=
               std::string::npos;
    };
    EXPECT_TRUE(dataLine(dayBefore) || dataLine(dayAfter)) << r.output;
}

// On a terminal the log's colour mark-up shows as colours; piped (every other run here) the lines
// stay exactly as the log writes them.
TEST_F(LumbraRun, OnATerminalTheLogIsInColour) {
    if (std::system("command -v script >/dev/null 2>&1") != 0) GTEST_SKIP() << "script is not installed";
    const std::string run = std::string(LUMBRA_EXE) + " --headless --frames 3 --data-dir " + dir.string();
    // script runs the command on a pseudo-terminal, which a pipe would not provide, and /dev/null
    // takes its recording. The command sits in single quotes, so the folder's path must not
    // contain one.
    const RunResult r = Lumbra::Testing::RunShell("script -qec '" + run + "' /dev/null 2>&1");
    // The same grey as the mark-up's #878787, since hexadecimal 87 is 135, followed by the reset
    // code.
    EXPECT_NE(r.output.find("\x1b[38;2;135;135;135m[Critical] LocalDataMgr Awake...\x1b[0m"),
              std::string::npos)
        << r.output;
    // Shows that the mark-up is replaced by the colour codes and not printed beside them.
    EXPECT_EQ(r.output.find("<color="), std::string::npos) << r.output;
}

// The UI adapts the design size to the screen it starts on: tall phones match the width, tablets
// the height, and a square screen counts as landscape.
TEST_F(LumbraRun, TheScreenSizeDecidesTheAdaptedUiSize) {
    // With a 720 x 1280 design, 1080x2340 is scaled by its width: 1080 / 720 = 1.5 and 2340 / 1.5
    // = 1560. 1536x2048 is scaled by its height: 2048 / 1280 = 1.6 and 1536 / 1.6 = 960. The
    // square screen comes out as 720 on both sides.
    const std::pair<const char*, const char*> cases[] = {
        {"1080x2340", "[Critical] Portrait adaptive...:(720.0, 1560.0)"},
        {"1536x2048", "[Critical] Portrait adaptive...:(960.0, 1280.0)"},
        {"720x1280", "[Critical] Portrait adaptive...:(720.0, 1280.0)"},
        {"900x900", "[Critical] Landscape adaptive...:(720.0, 720.0)"},
    };
    for (const auto& [screen, line] : cases) {
        const RunResult r = RunLumbra(std::string("--headless --frames 5 --screen ") + screen +
                                      " --data-dir " + dir.string());
        ASSERT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find(std::string("<color=#878787>") + line + "</color>"), std::string::npos)
            << screen << "\n"
            << r.output;
    }
}

TEST_F(LumbraRun, AStoredProfileComesOutUnchangedAndMissingKeysGetDefaults) {
    // Each value differs from its default, so a key that was lost on the way through would show up
    // in the comparison.
    const std::string stored =
        R"({"Coin":321,"Record":17,"MapId":4,"PlayCount":9,"NnLockSkins":[0,2],"CurSkinId":2,"NnLockToufus":[0,5],"CurToufuId":5,"IsSound":false,"IsShake":false})";
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the game starts.
    std::ofstream(Profile()) << stored;
    ASSERT_EQ(RunFrames().exitCode, 0);
    EXPECT_EQ(ReadFile(Profile()), stored);

    // Coin is kept, the unknown key is gone after the save, and the other keys appear with their
    // defaults.
    std::ofstream(Profile(), std::ios::trunc) << R"({"Coin":5,"Unknown":true})";
    ASSERT_EQ(RunFrames(3).exitCode, 0);  // too short for the once-a-second write: the quit save
    EXPECT_EQ(
        ReadFile(Profile()),
        R"({"Coin":5,"Record":0,"MapId":1,"PlayCount":0,"NnLockSkins":[0],"CurSkinId":0,"NnLockToufus":[0],"CurToufuId":0,"IsSound":true,"IsShake":true})");
}

TEST_F(LumbraRun, AnUnreadableProfileIsKeptAsideAndReplaced) {
    // The brackets balance, so this is well-formed JSON; the trouble is its depth of 100000
    // arrays, which could exhaust the stack of a parser that recurses once per level.
    const std::string deep = R"({"Coin":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    for (const std::string& stored : {std::string("{ this is not json"), deep}) {
        // Cut to 20 characters because the second profile is over 200000 characters long.
        SCOPED_TRACE(stored.substr(0, 20));
        // Empties the folder between the cases, so the copy set aside for the first is not counted
        // for the second.
        for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
        std::ofstream(Profile()) << stored;
        const RunResult r = RunFrames();
        ASSERT_EQ(r.exitCode, 0);
        EXPECT_EQ(ReadFile(Profile()), kNewProfile);
        // The copies are found by prefix, since the rest of the name is not fixed here. There must
        // be exactly one, with the stored bytes unchanged.
        int aside = 0;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().starts_with("LocalDataMgr.unreadable-")) {
                ++aside;
                EXPECT_EQ(ReadFile(e.path()), stored);
            }
        EXPECT_EQ(aside, 1);
        EXPECT_NE(r.output.find("[Error] LocalDataMgr: the stored profile could not be used"),
                  std::string::npos);
    }
}

// The first copy of the game on the folder holds its lock (here, the test does); a second one
// plays on its own copy of the profile and leaves the file as the first one wrote it.
TEST_F(LumbraRun, ASecondCopyOnTheDataFolderPlaysWithoutSaving) {
    const std::string theirs = R"({"Coin":30,"PlayCount":30})";
    std::ofstream(Profile()) << theirs;
    TrellEngine::FolderLock first;
    bool busy = false;
    ASSERT_TRUE(first.TryLock((dir / "LocalDataMgr.lock").string(), busy));
    const RunResult r = RunFrames();
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("another copy of the game is using " + dir.string()), std::string::npos)
        << r.output;
    EXPECT_EQ(ReadFile(Profile()), theirs);
}

TEST_F(LumbraRun, AHeadlessRunOpensNoSoundSystem) {
    if (std::system("command -v strace > /dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed";
    const fs::path trace = dir / "trace.txt";
    // Without SDL_AUDIODRIVER in the environment, as on a player's machine. The leak checker
    // cannot run under a tracer.
    const RunResult r = RunLumbra("--headless --frames 3 --data-dir " + dir.string(),
                                  "env -u SDL_AUDIODRIVER ASAN_OPTIONS=detect_leaks=0 strace -f -qq -e "
                                  "trace=connect,openat -o " +
                                      trace.string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::string calls = ReadFile(trace);
    // Guards the checks below: an empty trace would contain none of the names and would pass them
    // without proving anything.
    ASSERT_NE(calls.find("openat"), std::string::npos);
    // Traces of PulseAudio and ALSA start-up: their configuration files, the PulseAudio socket and
    // the sound devices. Even a failed attempt to open one appears in the trace.
    for (const char* probe : {"pulse/client.conf", "pulse/native", "/dev/snd/", "alsa.conf"})
        EXPECT_EQ(calls.find(probe), std::string::npos) << probe;
}

/// Width and height from a PNG's header; zeros when it is no PNG.
std::pair<int, int> PngSize(const fs::path& p) {
    const std::string bytes = Lumbra::Testing::ScratchFolder::ReadFile(p);
    // A PNG starts with an 8-byte signature whose bytes 1 to 3 spell "PNG". The first chunk's
    // length and type follow, then the width at 16 and the height at 20, so 24 bytes are needed.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
    const auto be32 = [&](std::size_t at) {
        int v = 0;
        // Most significant byte first: 360 is stored as 0, 0, 1, 104, and 1 * 256 + 104 = 360. The
        // cast matters for bytes from 128 up: 640 ends in 128, which a signed char would turn
        // negative and spoil the higher bits.
        for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    return {be32(16), be32(20)};
}

TEST_F(LumbraRun, ScreenshotsAreWrittenHeadlessAtTheAskedFrameOrTheLast) {
    // Leaves out --frames, because each run below adds its own length.
    const std::string base = "--headless --fixed-dt 0.0166667 --screen 360x640 --data-dir " + dir.string();
    const RunResult last = RunLumbra(base + " --frames 3 --screenshot " + (dir / "last.png").string());
    ASSERT_EQ(last.exitCode, 0) << last.output;
    EXPECT_EQ(PngSize(dir / "last.png"), (std::pair<int, int>{360, 640}));

    const RunResult at = RunLumbra(base + " --frames 5 --screenshot " + (dir / "two.png").string() + "@2");
    ASSERT_EQ(at.exitCode, 0) << at.output;
    EXPECT_EQ(PngSize(dir / "two.png"), (std::pair<int, int>{360, 640}));

    // Frame 9 never comes in a run of 2, so the run ends with code 1, unlike the 2 of a bad
    // command line, and leaves no file.
    const RunResult late = RunLumbra(base + " --frames 2 --screenshot " + (dir / "late.png").string() + "@9");
    EXPECT_EQ(late.exitCode, 1);
    EXPECT_NE(late.output.find("lumbra: no screenshot: the run ended at frame 2, before frame 9"),
              std::string::npos)
        << late.output;
    EXPECT_FALSE(fs::exists(dir / "late.png"));

    // The folder is never created, so the file cannot be opened for writing.
    const fs::path unwritable = dir / "missing-folder" / "shot.png";
    const RunResult bad = RunLumbra(base + " --frames 2 --screenshot " + unwritable.string());
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.output.find("lumbra: cannot write " + unwritable.string()), std::string::npos)
        << bad.output;
}

TEST_F(LumbraRun, TheFrameLogHasALineAFrameWithTheRasterisationsAndPixelsSoFar) {
    const fs::path log = dir / "frames.txt";
    // Headless, only the frame pictured is drawn: the pixel columns count from there.
    const RunResult r =
        RunLumbra("--headless --frames 40 --fixed-dt 0.0166667 --data-dir " + dir.string() + " --frame-log " +
                  log.string() + " --screenshot " + (dir / "at20.png").string() + "@20");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::ifstream in(log);
    std::int64_t frame = 0, rasters = 0;
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::int64_t n = 0, rss = 0, count = 0;
        double work = 0, present = 0;
        int overshoot = -1;
        std::int64_t drawn = -1, blended = -1;
        double shownAt = -1;
        std::string rest;
        ASSERT_TRUE(fields >> n >> work >> rss >> present >> count >> overshoot >> drawn >> blended >>
                    shownAt)
            << line;
        EXPECT_EQ(shownAt, 0) << line;  // headless: no frame is shown
        EXPECT_FALSE(fields >> rest) << line;
        EXPECT_EQ(n, frame + 1) << line;
        EXPECT_GE(work, present) << line;
        EXPECT_GT(rss, 0) << line;
        EXPECT_GE(count, rasters) << line;  // a running count
        // A raster covers its size at the picture's aspect by at most a pixel, or is stretched to it.
        EXPECT_GE(overshoot, 0) << line;
        EXPECT_LE(overshoot, 1) << line;
        if (n >= 20)
            EXPECT_GE(drawn, 720 * 1280) << line;  // the menu covers the screen
        else
            EXPECT_EQ(drawn, 0) << line;
        EXPECT_GE(blended, 0) << line;
        EXPECT_LT(blended, drawn + 1) << line;
        frame = n;
        rasters = count;
    }
    EXPECT_EQ(frame, 40);
    EXPECT_GT(rasters, 0);  // the menu's pictures were drawn
}

TEST(LumbraCommandLine, HelpExitsZeroAndBadFlagsExitTwo) {
    const RunResult help = RunLumbra("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--fixed-dt"), std::string::npos);
    // An unknown flag, a value that is no number, a malformed size and a missing value all have to
    // end with the same code, 2.
    for (const char* bad : {"--bogus", "--frames x", "--screen 5", "--frames"}) {
        const RunResult r = RunLumbra(bad);
        EXPECT_EQ(r.exitCode, 2) << bad;
        EXPECT_NE(r.output.find("lumbra: "), std::string::npos) << r.output;
    }
}

}  // namespace
