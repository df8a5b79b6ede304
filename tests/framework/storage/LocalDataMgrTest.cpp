// The profile store: reading at set-up, the once-a-second cadence on a replaced clock and its
// skipping of an unchanged text, the quit save and crash-safe writes, a second program on the
// folder, and profiles that are not plain files or are too large.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/testing/TestWorld.h"
#include "framework/storage/FolderLock.h"
#include "framework/storage/LocalDataMgr.h"

#include <sys/stat.h>

namespace TrellEngine {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class LocalDataMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto clock = std::make_unique<Stage::ManualClock>(Stage::Clock::TimePoint{} + 1000h);
        _clock = clock.get();
        world.GetEngine().SetWallClock(std::move(clock));
    }

    fs::path File() const { return world.DataDir() / "LocalDataMgr.json"; }
    /// Steps one frame and waits for the write it started, if any.
    void Frame() {
        world.Step();
        LocalDataMgr::Instance()->Flush();
    }

    Stage::TestWorld world;
    Stage::ManualClock* _clock = nullptr;
};

TEST_F(LocalDataMgrTest, FirstRunCreatesAnEmptyFileAndLogsWhatItRead) {
    // Noon of 10 February: the 41st day of the year in every time zone within 11 hours of UTC.
    _clock->Set(Stage::Clock::TimePoint{} + 40 * 24h + 12h);
    LocalDataMgr::Instance()->Init();
    EXPECT_TRUE(fs::exists(File()));
    EXPECT_EQ(ReadFile(File()), "");
    EXPECT_TRUE(world.HasLine("<color=#0BCD32>[Info] LocalDataMgr: </color>"));
    EXPECT_TRUE(world.HasLine("<color=#FFFFFF>[Debug] Data: 41</color>"));
    EXPECT_EQ(LocalDataMgr::Instance()->Owner().Name(), "[LocalDataMgr]");
}

TEST_F(LocalDataMgrTest, ReadsAStoredTextAtSetUp) {
    std::ofstream(File()) << R"({"Coin":5})";
    LocalDataMgr::Instance();
    EXPECT_EQ(LocalDataMgr::JsonData, R"({"Coin":5})");
    EXPECT_TRUE(world.HasLine(R"(LocalDataMgr: {"Coin":5})"));
}

TEST_F(LocalDataMgrTest, WritesOncePerSecondOfTheClockPausesWhenSetBackAndCatchesUpForward) {
    int saves = 0;
    LocalDataMgr::Instance();
    LocalDataMgr::UpdateAction = [&] { LocalDataMgr::JsonData = "save " + std::to_string(++saves); };

    Frame();
    EXPECT_EQ(saves, 0);
    _clock->Advance(999ms);
    Frame();
    EXPECT_EQ(saves, 0);
    _clock->Advance(1ms);
    Frame();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(ReadFile(File()), "save 1");
    for (int i = 0; i < 5; ++i) {  // many frames within one second: no further write
        _clock->Advance(100ms);
        Frame();
    }
    EXPECT_EQ(saves, 1);

    _clock->Advance(-1h);  // set back: nothing until the clock passes the last write + 1 s
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(saves, 1);
    _clock->Advance(1h + 600ms);
    Frame();
    EXPECT_EQ(saves, 2);

    _clock->Advance(48h);  // set forward: the very next frame writes
    Frame();
    EXPECT_EQ(saves, 3);
    EXPECT_EQ(ReadFile(File()), "save 3");
}

TEST_F(LocalDataMgrTest, TheCadenceWritesOnlyATextThatChangedAndAQuitWritesAnyway) {
    std::ofstream(File()) << "same";
    LocalDataMgr::Instance();
    int saves = 0;
    std::string text = "same";
    LocalDataMgr::UpdateAction = [&] {
        ++saves;
        LocalDataMgr::JsonData = text;
    };
    // Another hand's edit shows whether the file was written over.
    std::ofstream(File()) << "edited";
    _clock->Advance(1s);
    Frame();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(ReadFile(File()), "edited");

    text = "changed";
    _clock->Advance(1s);
    Frame();
    EXPECT_EQ(ReadFile(File()), "changed");
    std::ofstream(File()) << "edited";
    _clock->Advance(1s);
    Frame();
    EXPECT_EQ(saves, 3);
    EXPECT_EQ(ReadFile(File()), "edited");

    world.GetEngine().DeliverQuit();
    EXPECT_EQ(ReadFile(File()), "changed");
}

TEST_F(LocalDataMgrTest, ANormalQuitRunsTheHookAndWritesOnceMore) {
    LocalDataMgr::Instance();
    LocalDataMgr::UpdateAction = [] { LocalDataMgr::JsonData = "latest"; };
    Frame();
    EXPECT_EQ(ReadFile(File()), "");
    world.GetEngine().DeliverQuit();
    EXPECT_EQ(ReadFile(File()), "latest");
}

TEST_F(LocalDataMgrTest, WritesLeaveNoTemporaryFileAndKeepAsideMovesTheFile) {
    std::ofstream(File()) << "not json";
    LocalDataMgr* store = LocalDataMgr::Instance();
    const std::string aside = store->KeepAside();
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(ReadFile(aside), "not json");
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_TRUE(world.HasLine("kept as"));
    LocalDataMgr::JsonData = "fresh";
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(ReadFile(File()), "fresh");
    for (const auto& entry : fs::directory_iterator(world.DataDir()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(LocalDataMgrTest, AnotherProgramsTemporaryFileDoesNotStandInTheWay) {
    // What a second instance on the same folder would be writing at this moment.
    fs::create_directories(File().string() + ".tmp");
    LocalDataMgr* store = LocalDataMgr::Instance();
    LocalDataMgr::JsonData = "mine";
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(ReadFile(File()), "mine");
    EXPECT_TRUE(fs::is_directory(File().string() + ".tmp"));
}

TEST_F(LocalDataMgrTest, AFailedWriteIsReportedAndTheCadenceTriesAgain) {
    LocalDataMgr* store = LocalDataMgr::Instance();
    store->DataPath = (world.DataDir() / "missing-folder" / "LocalDataMgr.json").string();
    EXPECT_FALSE(store->Save());
    EXPECT_TRUE(world.HasLine("[Error] LocalDataMgr: cannot write"));

    // The same text once a second: written on a thread of its own, failing, so tried each time.
    LocalDataMgr::UpdateAction = [] { LocalDataMgr::JsonData = "kept"; };
    const auto failures = [&] { return world.LinesContaining("[Error] LocalDataMgr: cannot write").size(); };
    for (int second = 1; second <= 2; ++second) {
        _clock->Advance(1s);
        Frame();
        EXPECT_EQ(failures(), 1u + second);
    }
    fs::create_directories(world.DataDir() / "missing-folder");
    _clock->Advance(1s);
    Frame();
    EXPECT_EQ(failures(), 3u);
    EXPECT_EQ(ReadFile(store->DataPath), "kept");
}

// What another program on the folder would hold: its lock file.
TEST_F(LocalDataMgrTest, ASecondProgramOnTheFolderReadsTheProfileButNeverWritesIt) {
    FolderLock other;
    bool busy = false;
    ASSERT_TRUE(other.TryLock((world.DataDir() / "LocalDataMgr.lock").string(), busy));
    std::ofstream(File()) << "theirs";
    LocalDataMgr* store = LocalDataMgr::Instance();
    EXPECT_FALSE(store->Saving());
    EXPECT_EQ(LocalDataMgr::JsonData, "theirs");
    EXPECT_TRUE(world.HasLine("[Warning] LocalDataMgr: another copy of the game is using " +
                              world.DataDir().string() +
                              "; this one reads the profile but does not save it"));
    LocalDataMgr::UpdateAction = [] { LocalDataMgr::JsonData = "stale"; };
    std::ofstream(File()) << "their 30 games";
    _clock->Advance(1s);
    Frame();
    EXPECT_FALSE(store->Save());
    world.GetEngine().DeliverQuit();
    EXPECT_EQ(ReadFile(File()), "their 30 games");
    EXPECT_TRUE(store->KeepAside().empty());
}

TEST_F(LocalDataMgrTest, TheFirstProgramHoldsTheFolderUntilItEnds) {
    LocalDataMgr::Instance();
    FolderLock other;
    bool busy = false;
    EXPECT_FALSE(other.TryLock((world.DataDir() / "LocalDataMgr.lock").string(), busy));
    EXPECT_TRUE(busy);
    Stage::Destroy(&LocalDataMgr::Instance()->Owner());
    world.Step();
    EXPECT_TRUE(other.TryLock((world.DataDir() / "LocalDataMgr.lock").string(), busy));
}

struct OddProfile {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* why;
};

class LocalDataMgrOddProfile : public LocalDataMgrTest, public ::testing::WithParamInterface<OddProfile> {};

// Not a regular file, or too large to be a profile: never opened for reading (a FIFO would wait
// for a writer for good), kept aside, and the game starts with a fresh file.
TEST_P(LocalDataMgrOddProfile, IsKeptAsideUnreadAndAFreshFileTakesItsPlace) {
    GetParam().make(File());
    LocalDataMgr::Instance();
    EXPECT_TRUE(
        world.HasLine("[Error] LocalDataMgr: cannot read " + File().string() + ": " + GetParam().why));
    EXPECT_TRUE(world.HasLine("kept as"));
    EXPECT_EQ(LocalDataMgr::JsonData, "");
    EXPECT_TRUE(fs::is_regular_file(File()));
    EXPECT_EQ(ReadFile(File()), "");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LocalDataMgrOddProfile,
    ::testing::Values(OddProfile{"Fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
                                 "not a regular file"},
                      OddProfile{"Folder", [](const fs::path& p) { fs::create_directory(p); },
                                 "not a regular file"},
                      OddProfile{"TooLarge",
                                 [](const fs::path& p) {
                                     std::ofstream(p) << std::string(LocalDataMgr::MaxProfileBytes + 1, 'x');
                                 },
                                 "larger than 1048576 bytes"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(LocalDataMgrTest, TheStartLineQuotesOnlyTheHeadOfALongProfile) {
    const std::string text = "{\"Coin\":1," + std::string(100000, ' ') + "}";
    std::ofstream(File()) << text;
    LocalDataMgr::Instance();
    EXPECT_EQ(LocalDataMgr::JsonData, text);
    const auto lines = world.LinesContaining("[Info] LocalDataMgr: ");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_LT(lines[0].size(), 300u);
    EXPECT_NE(lines[0].find("{\"Coin\":1,"), std::string::npos);
    EXPECT_NE(lines[0].find("... (" + std::to_string(text.size()) + " bytes)"), std::string::npos);
}

}  // namespace
}  // namespace TrellEngine
