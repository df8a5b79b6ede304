// The house-ad manager against a hostile local host: ids that try to name other files, error
// pages as lists, files beyond their caps, a folder that fills up, and a disk that refuses
// writes. Caps are small here so that each case is over in about a second.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>

#include "bridges/UiVideoPanel.h"
#include "tests/bridges/HouseAdsFixture.h"

namespace TrellEngine {
namespace {

namespace fs = std::filesystem;
using Paths = std::vector<std::string>;

// The caps in PromoSettings are static, so a cap changed by one test would still hold in the next.
// The fixture copies them before the test body runs and puts them back afterwards. A test must set
// its caps before Start().
class HostileHouseAdHostTest : public ::testing::Test, public HouseAds::Fixture {
protected:
    // Restoring here and not at the end of each test matters because a failed ASSERT leaves the
    // test body early, while the destructor still runs.
    ~HostileHouseAdHostTest() override {
        PromoSettings::ListLimits = _list;
        PromoSettings::ConfigLimits = _config;
        PromoSettings::VideoLimits = _video;
        PromoSettings::MaxSlots = _maxSlots;
        PromoSettings::FolderMaxBytes = _folderMax;
    }
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the next line runs. Called before Start(), it plays the part of files left by an earlier
    // start.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(ui.world.DataDir() / name, std::ios::binary) << text;
    }
    // A set, because a directory is listed in no fixed order. Comparing the whole set also catches
    // files that should not be there, such as a leftover part.
    std::set<std::string> DataFiles() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(ui.world.DataDir()))
            names.insert(entry.path().filename().string());
        return names;
    }
    // Waits for the manager's log line about the list. That line also comes when the list is
    // refused, so the tests of bad lists can wait on it too.
    bool ListDone() {
        return TestWeb::StepUntil(ui.world, [&] { return ui.world.HasLine("DownLoad Ad Slots"); });
    }
    // The condition never holds, so the world steps until the 0.2 limit runs out. Tests that
    // expect no further request need this time, or a late one would go unseen.
    void StepAWhile() {
        TestWeb::StepUntil(
            ui.world, [] { return false; }, 0.2);
    }
    UiVideoPanel* VideoScreen() { return dynamic_cast<UiVideoPanel*>(menu->GetChildPanel("UiVideoPanel")); }

private:
    Stage::WebLimits _list = PromoSettings::ListLimits, _config = PromoSettings::ConfigLimits,
                     _video = PromoSettings::VideoLimits;
    std::size_t _maxSlots = PromoSettings::MaxSlots;
    std::uint64_t _folderMax = PromoSettings::FolderMaxBytes;
};

TEST_F(HostileHouseAdHostTest, IdsThatAreNoPlainNameNeverReachAFileAndOnlyHouseAdVideosAreWritten) {
    const std::string profile = R"({"Coin":5000})";
    // Stands for a file of the game itself in the same folder. Its bytes must be the same after
    // the run.
    Write("LocalDataMgr.json", profile);
    // A NUL cuts both the address and the file name at "LocalDataMgr.json".
    host.Serve("/TestRes/AdSlots.txt",
               std::string("LocalDataMgr.json\0\n", 19) + "..\n.\nA\tB\n" + std::string(65, 'x') + "\nA\n");
    // Served so that a request for the cut name would succeed: the damage would then show as this
    // text in the local file, not as a harmless failed download.
    host.Serve("/TestRes/LocalDataMgr.json", "the host's text");
    // One good slot after the bad lines shows that a bad id drops its own line and not the rest of
    // the list.
    ServeSlot("A", Config("a|b|c", "com.example.a"), "sky");
    TrellAdManager* manager = Start();
    ASSERT_TRUE(VideosDone());

    EXPECT_EQ(manager->AdSlots, (Paths{"A"}));
    EXPECT_EQ(HouseAds::FileBytes(Local("LocalDataMgr.json")), profile);
    EXPECT_EQ(DataFiles(), (std::set<std::string>{"LocalDataMgr.json", "A_video.mp4"}));
    // The counts add up to the five refused lines: the NUL and the tab are the two control bytes,
    // '..' and '.' the two folders, and the 65 letters are one over the limit. The list text is
    // built with its length, 19, since a plain C string would end at the NUL.
    EXPECT_EQ(ui.world.LinesContaining("contains a control byte").size(), 2u);
    EXPECT_EQ(ui.world.LinesContaining("names a folder").size(), 2u);
    EXPECT_EQ(ui.world.LinesContaining("longer than 64 bytes").size(), 1u);
    for (const std::string& path : host.Paths()) EXPECT_EQ(path.find("LocalDataMgr"), std::string::npos);
}

TEST_F(HostileHouseAdHostTest, AnErrorPageIsNoSlotListAndKeepsTheStoredVideos) {
    // Each line of this page would pass for a slot if only the text were looked at, so the status
    // has to decide.
    host.Serve("/TestRes/AdSlots.txt", TestWeb::Reply{500, "<head>\n<body>\n", "text/html"});
    // No list names Z. Clearing out unlisted videos after a failed list would delete it, and the
    // player would lose a stored video because of a host error.
    Write("Z_video.mp4", "a video of the last start");
    TrellAdManager* manager = Start();
    ASSERT_TRUE(ListDone());
    // Without this wait the check of the requested paths could pass before a wrong second request
    // had gone out.
    StepAWhile();
    EXPECT_TRUE(manager->AdSlots.empty());
    EXPECT_EQ(host.Paths(), (Paths{"/TestRes/AdSlots.txt"}));
    EXPECT_TRUE(ui.world.HasLine("TrellAdManager: no slot list (HTTP/1.1 500 Internal Server Error)"));
    EXPECT_TRUE(fs::exists(Local("Z_video.mp4")));
    EXPECT_EQ(VideoScreen(), nullptr);
}

TEST_F(HostileHouseAdHostTest, AnErrorReplyIsNoConfigurationAndWithoutAStoredVideoNoScreenOpens) {
    host.Serve("/TestRes/AdSlots.txt", "A\n");
    host.Serve("/TestRes/A/config.json",
               TestWeb::Reply{500, Config("a|b|c", "com.example.a"), "application/json"});
    // The body sent with status 500 is a valid configuration, so the status is the one reason left
    // to refuse it.
    TrellAdManager* manager = Start();  // A has no video on the host, nor an older one here
    ASSERT_TRUE(VideosDone());
    // Configurations and videos arrive in two separate chains, so the end of the videos does not
    // say that the configuration has been handled.
    ASSERT_TRUE(TestWeb::StepUntil(ui.world, [&] { return manager->AdConfigDict.count("A") > 0; }));
    ui.world.Step(2);
    // The key is there but its value is empty: the slot was asked for and gave nothing usable.
    EXPECT_FALSE(manager->AdConfigDict.at("A").has_value());
    // The path is listed although no such file exists. The list alone therefore does not promise a
    // playable video.
    EXPECT_EQ(manager->_urlList, (Paths{Local("A_video.mp4")}));
    EXPECT_EQ(VideoScreen(), nullptr);
}

TEST_F(HostileHouseAdHostTest, AnEndlessSlotListStopsAtItsCap) {
    PromoSettings::ListLimits.maxBytes = 4096;
    host.Serve("/TestRes/AdSlots.txt", TestWeb::Reply{.body = "A\nB\nC\n", .endless = true});
    TrellAdManager* manager = Start();
    ASSERT_TRUE(ListDone());
    // Whole lines such as 'A' arrived before the cap was reached, yet none is used: a list that
    // was cut off counts as no list.
    EXPECT_TRUE(manager->AdSlots.empty());
    EXPECT_TRUE(ui.world.HasLine("TrellAdManager: no slot list (The reply is longer than 4096 bytes)"));
}

TEST_F(HostileHouseAdHostTest, ConfigurationsAndVideosStopAtTheirCapsAndTheLogQuotesOnlyAHead) {
    PromoSettings::ConfigLimits.maxBytes = 1000;
    PromoSettings::VideoLimits.maxBytes = 1000;
    host.Serve("/TestRes/AdSlots.txt", "A\nB\n");
    // JSON allows leading blanks, so this text would parse if it were let through. With 2000
    // blanks against a cap of 1000, its length alone gets it refused.
    host.Serve("/TestRes/A/config.json", std::string(2000, ' ') + Config("a|b|c", "com.example.a"));
    host.Serve("/TestRes/A/video.mp4", std::string(5000, 'v'));
    // B's text stays under the cap at 900 bytes but is no JSON, so it passes the download and must
    // still not be quoted whole in the log.
    host.Serve("/TestRes/B/config.json", std::string(900, 'w'));
    Write("A_video.mp4", "older video");
    TrellAdManager* manager = Start();
    ASSERT_TRUE(VideosDone());
    ASSERT_TRUE(TestWeb::StepUntil(ui.world, [&] { return manager->AdConfigDict.size() == 2; }));

    EXPECT_FALSE(manager->AdConfigDict.at("A").has_value());
    EXPECT_EQ(HouseAds::FileBytes(Local("A_video.mp4")), "older video");
    // Two failures for two reasons: A's 5000 bytes exceed the cap, and B has no video on the host.
    EXPECT_EQ(ui.world.LinesContaining("DownLoad Video failed").size(), 2u);
    const auto quoted = ui.world.LinesContaining("DownLoad Config: ");
    ASSERT_EQ(quoted.size(), 2u);
    for (const std::string& line : quoted) EXPECT_LT(line.size(), 300u) << line;
    // The second line belongs to B, as the slots are handled in list order. It gives the size,
    // 900, in place of the full text.
    EXPECT_NE(quoted[1].find("(900 bytes)"), std::string::npos);
}

TEST_F(HostileHouseAdHostTest, SlotsAndTheFolderAreCappedAndAGoodListRemovesTheVideosOfUnlistedSlots) {
    PromoSettings::MaxSlots = 2;
    // The cap is taken from the real size of A's video, so A fits and at most 100 bytes are left,
    // far too few for B.
    PromoSettings::FolderMaxBytes = fs::file_size(TestVideo::File("peach")) + 100;
    host.Serve("/TestRes/AdSlots.txt", "A\nB\nC\n");
    ServeSlot("A", Config("a|b|c", "com.example.a"), "peach");
    ServeSlot("B", Config("a|b|c", "com.example.b"), "mint");
    ServeSlot("C", Config("a|b|c", "com.example.c"), "sky");
    // Z's video belongs to no listed slot and the part is left from a broken download, so both
    // must go. The other two are no ad videos and must stay, even though the folder is short of
    // room.
    for (const char* name : {"Z_video.mp4", "A_video.mp4.part", "notes.txt", "LocalDataMgr.json"})
        Write(name, "x");
    TrellAdManager* manager = Start();
    ASSERT_TRUE(VideosDone());

    EXPECT_EQ(manager->AdSlots, (Paths{"A", "B"}));
    EXPECT_TRUE(ui.world.HasLine("the slot list has 3 slots, 2 are promoted"));
    // C is beyond the two slots allowed, so not even its configuration may be requested.
    for (const std::string& path : host.Paths()) EXPECT_EQ(path.find("/C/"), std::string::npos) << path;
    EXPECT_EQ(DataFiles(), (std::set<std::string>{"A_video.mp4", "notes.txt", "LocalDataMgr.json"}));
    EXPECT_EQ(ui.world.LinesContaining("no room for " + Local("B_video.mp4")).size(), 1u);
}

TEST_F(HostileHouseAdHostTest, AFailedWriteKeepsTheOlderVideoAndLeavesNoPart) {
    host.Serve("/TestRes/AdSlots.txt", "A\n");
    host.Serve("/TestRes/A/video.mp4", std::string(900, 'n'));
    Write("A_video.mp4", "older video");
    // A disk that takes no more than 512 bytes a file: the write fails at its end.
    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit is lowered. The hard limit keeps its value, so an ordinary process may
    // raise the soft one again afterwards.
    rlimit small = before;
    small.rlim_cur = 512;
    // Going over the file size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write returns an error instead, and that error is what the manager has
    // to handle.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &small);
    Start();
    // Kept in a variable and asserted later: a failing ASSERT here would return at once and leave
    // the whole test process under the 512-byte limit.
    const bool done = VideosDone();
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldSignal);
    ASSERT_TRUE(done);

    // The 900 new bytes failed at 512. The old file is intact because the download goes to the
    // part file first.
    EXPECT_EQ(HouseAds::FileBytes(Local("A_video.mp4")), "older video");
    EXPECT_FALSE(fs::exists(Local("A_video.mp4.part")));
    EXPECT_EQ(ui.world.LinesContaining("TrellAdManager: cannot write " + Local("A_video.mp4.part")).size(),
              1u);
}

}  // namespace
}  // namespace TrellEngine
