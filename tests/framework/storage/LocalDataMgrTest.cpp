// The profile store: reading at set-up, the once-a-second cadence on a replaced clock and its
// skipping of an unchanged text, the quit save and crash-safe writes.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/testing/TestWorld.h"
#include "framework/storage/LocalDataMgr.h"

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

}  // namespace
}  // namespace TrellEngine
