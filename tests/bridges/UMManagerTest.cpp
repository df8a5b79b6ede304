/*
 * Checks that one UMManager event fans out to its outputs: a coloured log line, the engine's
 * analytics file, the GameAnalytics file and, on Android once Init has run, a static Java call.
 * The fixture builds a headless world and swaps the native bridge's implementation for a recorder,
 * so Java traffic can be read back as a list of calls. The two analytics files are read back as
 * one JSON object per line. The order of calls matters: the platform has to be set before Init,
 * and events sent before Init never reach Java.
 */
#include "bridges/UMManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bridges/GameAnalytics.h"
#include "engine/analytics/AnalyticsService.h"
#include "engine/native/NativeBridge.h"
#include "engine/native/internal/RecordingNativeCalls.h"
#include "engine/testing/TestWorld.h"

namespace {

using nlohmann::json;
using Stage::NativeArgs;
using Stage::NativeCallRecord;
using Stage::PlatformKind;
using TrellEngine::UMManager;

constexpr const char* kUmClass = "com.trellworks.um.UMManager";

// A file that cannot be opened gives an empty vector, because the first getline fails. A line that
// is not valid JSON, an empty one included, makes json::parse throw, which fails the test.
std::vector<json> ReadLines(const std::filesystem::path& file) {
    std::vector<json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(json::parse(line));
    return out;
}

/// The one field that names each record: the custom event's name, the design event's id.
std::vector<std::string> Names(const std::vector<json>& records, const char* field) {
    std::vector<std::string> out;
    // Records without the field are skipped, which is how the session_start record drops out when
    // GameAnalytics records are listed by eventId.
    for (const json& r : records)
        if (r.contains(field)) out.push_back(r[field].get<std::string>());
    return out;
}

class UMManagerTest : public ::testing::Test {
protected:
    UMManagerTest() {
        // The recorder is handed over as a unique_ptr and only a plain pointer is kept, so `calls`
        // must not be deleted or used after the bridge gets another implementation. The swap
        // happens in the constructor, before a test body can reach UMManager.
        calls = &world.GetEngine().Module<Stage::NativeBridge>().SetImplementation(
            std::make_unique<Stage::RecordingNativeCalls>());
    }

    // Each call reads the whole file again, so the result includes whatever was written since the
    // previous call.
    std::vector<json> EngineRecords() { return ReadLines(Stage::AnalyticsService::Current().FilePath()); }
    std::vector<json> GaRecords() { return ReadLines(TrellEngine::GameAnalytics::Current().FilePath()); }

    Stage::TestWorld world;
    Stage::RecordingNativeCalls* calls = nullptr;
};

TEST_F(UMManagerTest, OnTheDesktopAnEventIsLoggedAndSentToBothServicesButNotToJava) {
    UMManager::Init();
    UMManager::Event("PlayCount");
    UMManager::Event("Guanka");
    UMManager::Event("PlayCount");

    EXPECT_EQ(world.LinesContaining("UM Event key:"),
              (std::vector<std::string>{"<color=#878787>[Critical] UM Event key:PlayCount</color>",
                                        "<color=#878787>[Critical] UM Event key:Guanka</color>",
                                        "<color=#878787>[Critical] UM Event key:PlayCount</color>"}));
    // The repeated PlayCount shows that neither service merges duplicates or reorders events.
    const std::vector<std::string> order{"PlayCount", "Guanka", "PlayCount"};
    const auto engine = EngineRecords();
    EXPECT_EQ(Names(engine, "name"), order);
    for (const json& r : engine) EXPECT_EQ(r["event"], "custom");
    const auto ga = GaRecords();
    // Three events give four records, since session_start comes first. Being an ASSERT, it also
    // guards the ga[0] access below.
    ASSERT_EQ(ga.size(), 4u);
    EXPECT_EQ(ga[0]["event"], "session_start");
    EXPECT_EQ(Names(ga, "eventId"), order);
    // Not even the class lookup happens on the desktop, so Init leaves UM null.
    EXPECT_TRUE(calls->Calls().empty());
    EXPECT_TRUE(UMManager::UM.IsNull());
}

TEST_F(UMManagerTest, OnAndroidEveryOverloadReachesTheJavaEventMethod) {
    // Has to come before Init, which looks the Java class up only on Android and records exactly
    // one FindClass there.
    world.GetEngine().SetPlatform(PlatformKind::Android);
    UMManager::Init();
    ASSERT_EQ(calls->Calls().size(), 1u);
    EXPECT_EQ(calls->Calls()[0].kind, NativeCallRecord::Kind::FindClass);
    EXPECT_EQ(calls->Calls()[0].className, kUmClass);
    calls->ClearCalls();

    UMManager::Event("Wujin");
    UMManager::Event("OnRateToApp", "from-video");
    UMManager::Event("Guanka", std::map<std::string, std::string>{{"level", "3"}, {"mode", "quick"}});

    const auto events = calls->CallsOf("Event");
    ASSERT_EQ(events.size(), 3u);
    for (const NativeCallRecord& e : events) {
        EXPECT_EQ(e.kind, NativeCallRecord::Kind::CallStatic);
        EXPECT_EQ(e.className, kUmClass);
    }
    EXPECT_EQ(events[0].args, NativeArgs{std::string("Wujin")});
    EXPECT_EQ(events[1].args, (NativeArgs{std::string("OnRateToApp"), std::string("from-video")}));
    ASSERT_EQ(events[2].args.size(), 2u);
    EXPECT_EQ(events[2].args[0], Stage::NativeValue{std::string("Guanka")});
    // get_if gives null when the argument is some other kind of value, so the ASSERT has to stand
    // before map is dereferenced.
    const auto* map = std::get_if<Stage::NativeObject>(&events[2].args[1]);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->className, "java.util.HashMap");

    // The map was filled before it was handed over.
    const auto puts = calls->CallsOf("put");
    ASSERT_EQ(puts.size(), 2u);
    // The matching id ties the put calls to the very HashMap passed to Event. Their order is fixed
    // because std::map iterates by key: level before mode.
    EXPECT_EQ(puts[0].target, map->id);
    EXPECT_EQ(puts[0].args, (NativeArgs{std::string("level"), std::string("3")}));
    EXPECT_EQ(puts[1].args, (NativeArgs{std::string("mode"), std::string("quick")}));

    // The string overload appends its value to the log line after " -- str:", while the map
    // overload logs the key alone.
    EXPECT_TRUE(world.HasLine("[Critical] UM Event key:OnRateToApp -- str:from-video</color>"));
    EXPECT_TRUE(world.HasLine("[Critical] UM Event key:Guanka</color>"));
}

TEST_F(UMManagerTest, TheExtraValuesOnlyReachJava) {
    UMManager::Event("OnRateToApp", "from-video");
    UMManager::Event("Guanka", std::map<std::string, std::string>{{"level", "3"}});
    for (const json& r : EngineRecords()) EXPECT_EQ(r.size(), 3u) << r.dump();  // time, event, name
    EXPECT_EQ(Names(EngineRecords(), "name"), (std::vector<std::string>{"OnRateToApp", "Guanka"}));
    for (const json& r : GaRecords()) EXPECT_EQ(r.size(), 3u) << r.dump();  // time, event, eventId
    EXPECT_EQ(Names(GaRecords(), "eventId"), (std::vector<std::string>{"OnRateToApp", "Guanka"}));
}

TEST_F(UMManagerTest, EventsBeforeInitReachEverythingButJava) {
    world.GetEngine().SetPlatform(PlatformKind::Android);
    UMManager::Event("PlayCount");
    EXPECT_TRUE(calls->Calls().empty());
    EXPECT_EQ(Names(EngineRecords(), "name"), std::vector<std::string>{"PlayCount"});
    EXPECT_EQ(Names(GaRecords(), "eventId"), std::vector<std::string>{"PlayCount"});
    UMManager::Init();
    UMManager::Event("PlayCount");
    // Two events were sent but one call is recorded: the event from before Init is not kept and
    // replayed.
    EXPECT_EQ(calls->CallsOf("Event").size(), 1u);
}

TEST_F(UMManagerTest, AdEventAddsAnAdShownEventForTheFourAdKeysOnly) {
    struct Case {
        const char* key;
        const char* adType;  // null: no ad event
        const char* placement;
    };
    // The placement is compared exactly and is not always the key itself: the key FullScreenVideo
    // is recorded with the placement FullScreenVedio.
    const Case cases[] = {{"Banner", "banner", "Banner"},
                          {"Insert", "interstitial", "Insert"},
                          {"FullScreenVideo", "video", "FullScreenVedio"},
                          {"RewardVideo", "rewarded_video", "RewardVedio"},
                          {"Native", nullptr, nullptr},
                          {"", nullptr, nullptr}};
    for (const Case& c : cases) {
        // The file keeps growing across the cases, so the count taken here marks where this case's
        // records begin. Banner, for example, adds two: the design event, then the ad event.
        const std::size_t before = GaRecords().size();
        // Without this, a line logged by an earlier case could satisfy the HasLine check.
        world.ClearLines();
        UMManager::AdEvent(c.key);
        EXPECT_TRUE(world.HasLine(std::string("[Critical] UM Event key:") + c.key + "</color>")) << c.key;
        const auto ga = GaRecords();
        const std::vector<json> added(ga.begin() + static_cast<std::ptrdiff_t>(before), ga.end());
        ASSERT_EQ(added.size(), c.adType ? 2u : 1u) << c.key;
        EXPECT_EQ(added[0]["event"], "design");
        EXPECT_EQ(added[0]["eventId"], c.key);
        if (!c.adType) continue;
        // The time is copied from the record itself because it differs from run to run. Whole
        // objects are compared, so an additional field would fail the test too.
        EXPECT_EQ(added[1], (json{{"time", added[1]["time"]},
                                  {"event", "ad"},
                                  {"action", "show"},
                                  {"adType", c.adType},
                                  {"adSdkName", "admob"},
                                  {"placement", c.placement}}))
            << c.key;
    }
    // Six cases give six engine records: the ad event goes to GameAnalytics only.
    EXPECT_EQ(EngineRecords().size(), std::size(cases));
}

}  // namespace
