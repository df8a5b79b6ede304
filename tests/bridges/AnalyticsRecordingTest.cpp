// The desktop analytics back ends: one JSON line per event under the persistent-data folder.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "bridges/GameAnalytics.h"
#include "engine/analytics/AnalyticsBackend.h"
#include "engine/analytics/AnalyticsService.h"
#include "engine/core/Clock.h"
#include "engine/testing/TestWorld.h"

namespace {

using nlohmann::json;
using TrellEngine::GameAnalytics;

// Lines come back without their terminators, so a file ending in a line break gives no extra empty
// entry. A file that can't be opened gives an empty list, which the size checks then report.
std::vector<std::string> RawLines(const std::filesystem::path& file) {
    std::vector<std::string> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

class AnalyticsRecordingTest : public ::testing::Test {
protected:
    // The clock stands still until a test advances it, which is what lets whole lines, time stamp
    // included, be compared as text.
    AnalyticsRecordingTest() {
        // 2024-05-01 12:30:05.250 UTC
        const auto start = std::chrono::system_clock::time_point{} + std::chrono::milliseconds(1714566605250);
        auto manual = std::make_unique<Stage::ManualClock>(start);
        // The plain pointer has to be taken before the move below, which empties `manual`. The
        // engine owns the clock from then on, so `clock` is valid only while `world` lives.
        clock = manual.get();
        world.GetEngine().SetWallClock(std::move(manual));
    }

    Stage::TestWorld world;
    Stage::ManualClock* clock = nullptr;
};

TEST_F(AnalyticsRecordingTest, EachServiceAppendsOneStampedLinePerEventInItsOwnFile) {
    Stage::AnalyticsService& engine = Stage::AnalyticsService::Current();
    GameAnalytics& ga = GameAnalytics::Current();
    EXPECT_EQ(engine.FilePath(), world.DataDir() / "Analytics" / "engine.jsonl");
    EXPECT_EQ(ga.FilePath(), world.DataDir() / "Analytics" / "gameanalytics.jsonl");

    engine.CustomEvent("Guanka");
    // 12:30:05.250 plus 1500 ms is 12:30:06.750, the stamp expected on the second engine line and
    // on both lines of the other service, since the two read the same clock.
    clock->Advance(std::chrono::milliseconds(1500));
    engine.CustomEvent("Wujin");
    ga.Initialize();
    // The repeated call must add nothing: the expected list below holds a single session_start.
    ga.Initialize();
    ga.AdEvent(GameAnalytics::AdAction::Show, GameAnalytics::AdType::Interstitial, "admob", "Insert");

    // Key order is part of the format: time, event, then the fields.
    EXPECT_EQ(
        RawLines(engine.FilePath()),
        (std::vector<std::string>{R"({"time":"2024-05-01T12:30:05.250Z","event":"custom","name":"Guanka"})",
                                  R"({"time":"2024-05-01T12:30:06.750Z","event":"custom","name":"Wujin"})"}));
    EXPECT_EQ(
        RawLines(ga.FilePath()),
        (std::vector<std::string>{
            R"({"time":"2024-05-01T12:30:06.750Z","event":"session_start"})",
            R"({"time":"2024-05-01T12:30:06.750Z","event":"ad","action":"show","adType":"interstitial","adSdkName":"admob","placement":"Insert"})"}));
    EXPECT_TRUE(ga.IsInitialized());
}

TEST_F(AnalyticsRecordingTest, LinesAreAppendedToWhatAnEarlierRunLeft) {
    const auto file = world.DataDir() / "Analytics" / "engine.jsonl";
    // An ofstream creates a file but no folders, so the test makes the folder before it writes the
    // old line.
    std::filesystem::create_directories(file.parent_path());
    // The unnamed stream is destroyed at the end of the statement, so the old line is flushed and
    // closed before the service appends to the file.
    std::ofstream(file) << R"({"time":"2024-01-01T00:00:00.000Z","event":"custom","name":"Old"})"
                        << "\n";
    Stage::AnalyticsService::Current().CustomEvent("New");
    const auto lines = RawLines(file);
    // ASSERT rather than EXPECT, because the next lines index both entries and must not run on a
    // shorter list.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(json::parse(lines[0])["name"], "Old");
    EXPECT_EQ(json::parse(lines[1])["name"], "New");
}

TEST_F(AnalyticsRecordingTest, TextThatIsNotUtf8IsReplacedAndTheLineStaysReadable) {
    // The byte ff can't occur in UTF-8. The three bytes after it form one valid character, and the
    // quote and line break both need escaping in JSON.
    const std::string broken = std::string("Lv") + '\xff' + "\xe5\xb1\x82\"\n";
    Stage::AnalyticsService::Current().CustomEvent(broken);
    GameAnalytics::Current().DesignEvent(broken);
    for (const auto& file :
         {Stage::AnalyticsService::Current().FilePath(), GameAnalytics::Current().FilePath()}) {
        const auto lines = RawLines(file);
        ASSERT_EQ(lines.size(), 1u) << "a line break in the text must not split the record";
        const json record = json::parse(lines[0]);
        // The two services store the text under different keys, "name" for a custom event and
        // "eventId" for a design event. The inner lookup serves as the fallback for the outer one.
        const std::string text = record.value("name", record.value("eventId", std::string()));
        // Just the bad byte changes: ff becomes ef bf bd, the UTF-8 form of the replacement
        // character U+FFFD. The valid character, the quote and the line break come back as they
        // went in.
        EXPECT_EQ(text, "Lv\xef\xbf\xbd\xe5\xb1\x82\"\n");
    }
}

TEST_F(AnalyticsRecordingTest, AFailedWriteIsLoggedAndLaterEventsAreStillTried) {
    // A file where the folder should be: nothing can be written below it.
    std::ofstream(world.DataDir() / "Analytics") << "not a folder";
    Stage::AnalyticsService::Current().CustomEvent("PlayCount");
    GameAnalytics::Current().DesignEvent("PlayCount");

    const auto engineErrors = world.LinesContaining("Analytics: custom event PlayCount was not recorded");
    ASSERT_EQ(engineErrors.size(), 1u);
    const auto gaErrors = world.LinesContaining("[Error] GameAnalytics: design event was not recorded");
    ASSERT_EQ(gaErrors.size(), 1u);
    // The engine search above doesn't look at the channel, so this loop checks it for the messages
    // of both services.
    for (const Stage::LogLine& line : world.Lines()) {
        if (line.text.find("not recorded") != std::string::npos) {
            EXPECT_EQ(line.channel, Stage::ConsoleChannel::Error);
        }
    }

    // Once the folder can be made again, the next event is kept.
    std::filesystem::remove(world.DataDir() / "Analytics");
    Stage::AnalyticsService::Current().CustomEvent("Guanka");
    // One line, not two: the PlayCount event that failed earlier is lost, not kept for a later
    // try. The service also makes the missing folder by itself.
    EXPECT_EQ(RawLines(Stage::AnalyticsService::Current().FilePath()).size(), 1u);
}

TEST_F(AnalyticsRecordingTest, LinesFromSeveralThreadsNeverInterleave) {
    const auto file = world.DataDir() / "lines.jsonl";
    Stage::JsonLinesAnalyticsBackend backend(file);
    // Long records give a write that isn't kept whole more chance to mix with another thread's,
    // which would show below as a parse error, a wrong count or a wrong length.
    const std::string longText(4000, 'x');
    std::vector<std::thread> writers;
    // Each thread takes its own copy of `t`, as the loop goes on changing it. The other names are
    // captured by reference and outlive the threads, which are joined before the file is read.
    for (int t = 0; t < 4; ++t)
        writers.emplace_back([&, t] {
            for (int i = 0; i < 50; ++i) {
                std::string error;
                EXPECT_TRUE(backend.Write({"custom", {{"name", longText + std::to_string(t)}}, {}}, error))
                    << error;
            }
        });
    for (std::thread& w : writers) w.join();
    const auto lines = RawLines(file);
    // 4 threads times 50 events make 200 lines, and each name is 4000 characters plus one digit
    // for the thread, hence 4001.
    ASSERT_EQ(lines.size(), 200u);
    for (const std::string& line : lines)
        EXPECT_EQ(json::parse(line)["name"].get<std::string>().size(), 4001u);
}

TEST(AnalyticsBackendFactory, NoWritableFolderGivesTheNullBackEnd) {
    // An empty path selects the back end that stores nothing. Its Write still returns true, so
    // callers don't see an error for events that are dropped by design.
    auto none = Stage::MakeAnalyticsBackend(Stage::PlatformKind::LinuxPlayer, {});
    EXPECT_NE(dynamic_cast<Stage::NullAnalyticsBackend*>(none.get()), nullptr);
    std::string error;
    EXPECT_TRUE(none->Write({"custom", {{"name", "x"}}, {}}, error));
    auto file = Stage::MakeAnalyticsBackend(Stage::PlatformKind::Android, "/tmp/x.jsonl");
    EXPECT_NE(dynamic_cast<Stage::JsonLinesAnalyticsBackend*>(file.get()), nullptr);
}

TEST(AnalyticsTimeFormat, UtcWithMillisecondsAlsoBefore1970) {
    using std::chrono::milliseconds;
    const auto epoch = std::chrono::system_clock::time_point{};
    EXPECT_EQ(Stage::FormatUtcTime(epoch), "1970-01-01T00:00:00.000Z");
    EXPECT_EQ(Stage::FormatUtcTime(epoch + milliseconds(1714566605250)), "2024-05-01T12:30:05.250Z");
    // One millisecond before the epoch must round down to the previous second with 999 ms left
    // over. Rounding toward zero would give second 0 and a remainder of -1.
    EXPECT_EQ(Stage::FormatUtcTime(epoch - milliseconds(1)), "1969-12-31T23:59:59.999Z");
}

}  // namespace
