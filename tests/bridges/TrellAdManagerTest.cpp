// The house-ad manager against a real local host: the slot list, the two chains, the stored
// videos, when the video screen opens, and the insert choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>

#include "bridges/AndroidStore.h"
#include "bridges/UiVideoPanel.h"
#include "engine/native/NativeBridge.h"
#include "engine/native/internal/RecordingNativeCalls.h"
#include "tests/bridges/HouseAdsFixture.h"

namespace TrellEngine {
namespace {

using Paths = std::vector<std::string>;

// Runs the manager against the local host and follows its two chains, configurations and videos,
// which start from the same slot list. They run side by side, so a test that needs both has to
// wait for both.
class TrellAdManagerTest : public ::testing::Test, public HouseAds::Fixture {
protected:
    // Picks one chain out of the host's requests. Requests of the two chains may mix in any way,
    // but within one suffix the order is the one in which the manager asked.
    Paths PathsOf(const std::string& suffix) const {
        Paths out;
        for (const std::string& p : host.Paths())
            if (p.ends_with(suffix)) out.push_back(p);
        return out;
    }
    UiVideoPanel* VideoScreen() { return dynamic_cast<UiVideoPanel*>(menu->GetChildPanel("UiVideoPanel")); }
};

TEST_F(TrellAdManagerTest, SlotsConfigurationsAndVideosComeInListOrderAndTheScreenOpensOverTheMenu) {
    // The Windows line ends must be cut off, or the ids would carry a '\r' into addresses and file
    // names. The middle line is the game's own id from the fixture, which must not be advertised
    // to its own players.
    host.Serve("/TestRes/AdSlots.txt", "A\r\n1111111\r\nB\r\n");
    ServeSlot("A", Config("甲|Alpha|アルファ", "com.example.alpha"), "peach");
    ServeSlot("B", Config("乙|Beta|ベータ", "com.example.beta"), "mint");
    TrellAdManager* manager = Start();
    EXPECT_EQ(manager->Url(), host.Url("/TestRes/"));
    ASSERT_TRUE(VideosDone());
    // VideosDone() covers only the videos. The configurations may still be under way and need a
    // wait of their own.
    ASSERT_TRUE(TestWeb::StepUntil(ui.world, [&] { return manager->AdConfigDict.size() == 2; }));

    EXPECT_EQ(manager->AdSlots, (Paths{"A", "B"}));
    EXPECT_EQ(host.Paths().front(), "/TestRes/AdSlots.txt");
    EXPECT_EQ(PathsOf("config.json"), (Paths{"/TestRes/A/config.json", "/TestRes/B/config.json"}));
    EXPECT_EQ(PathsOf("video.mp4"), (Paths{"/TestRes/A/video.mp4", "/TestRes/B/video.mp4"}));
    // The local name is the slot id plus '_video.mp4', so all slots share one folder without
    // overwriting each other.
    EXPECT_EQ(manager->_urlList, (Paths{Local("A_video.mp4"), Local("B_video.mp4")}));
    EXPECT_EQ(HouseAds::FileBytes(Local("A_video.mp4")), HouseAds::FileBytes(TestVideo::File("peach")));
    EXPECT_EQ(HouseAds::FileBytes(Local("B_video.mp4")), HouseAds::FileBytes(TestVideo::File("mint")));
    // Index 1 is B, since the own id was dropped before positions were given out. In the raw list
    // B was third.
    EXPECT_EQ(manager->ConfigAt(1)->Pkg, "com.example.beta");
    EXPECT_TRUE(ui.world.HasLine("[Debug]  --- DownLoad Ad Slots --- "));
    EXPECT_TRUE(ui.world.HasLine("[Debug] DownLoad Video: " + Local("B_video.mp4")));

    UiVideoPanel* screen = VideoScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->Owner().ActiveInHierarchy());
    EXPECT_EQ(screen->Cnt(), 0);
    ui.world.Step();
    EXPECT_EQ(screen->AppPkg(), "com.example.alpha");
}

TEST_F(TrellAdManagerTest, OnlyTheOwnIdMeansNoFurtherRequestAndNoScreen) {
    host.Serve("/TestRes/AdSlots.txt", "1111111\n");
    TrellAdManager* manager = Start();
    ASSERT_TRUE(TestWeb::StepUntil(ui.world, [&] { return ui.world.HasLine("DownLoad Ad Slots"); }));
    // Gives a wrong request time to reach the host; the empty result below would otherwise mean
    // little.
    TestWeb::StepUntil(
        ui.world, [] { return false; }, 0.2);
    EXPECT_TRUE(manager->AdSlots.empty());
    EXPECT_EQ(host.Paths(), (Paths{"/TestRes/AdSlots.txt"}));
    EXPECT_EQ(VideoScreen(), nullptr);
}

TEST_F(TrellAdManagerTest, UnsafeIdsAreSkippedBadFilesKeepTheChainsGoingAndOldVideosStay) {
    // Six lines. The two with a slash or backslash are dropped, the blanks shrink to an empty id,
    // and A stands there twice on purpose, which leaves four slots.
    host.Serve("/TestRes/AdSlots.txt", "../x\nC\\y\n   \nA\nB\nA\n");
    // The slot with the empty id has an empty configuration and a good video, so its files are
    // still requested and stored.
    ServeSlot("", "", "sky");
    ServeSlot("A", "<html>error page</html>", "");  // not JSON, and no video
    ServeSlot("B", Config("Only", "com.example.b"), "mint");
    std::ofstream(Local("A_video.mp4")) << "older video";
    TrellAdManager* manager = Start();
    ASSERT_TRUE(VideosDone());
    // Counts requests and not entries: the second A asks again but shares the key of the first, so
    // the dictionary never gets past three.
    ASSERT_TRUE(TestWeb::StepUntil(ui.world, [&] { return PathsOf("config.json").size() == 4; }));
    // The last request has reached the host, but its reply still needs a few frames to be handled.
    ui.world.Step(2);

    EXPECT_EQ(manager->AdSlots, (Paths{"", "A", "B", "A"}));  // a line of blanks is a slot
    EXPECT_EQ(ui.world.LinesContaining("contains a path separator").size(), 2u);
    for (const std::string& p : host.Paths()) EXPECT_EQ(p.find(".."), std::string::npos) << p;
    EXPECT_FALSE(manager->AdConfigDict.at("").has_value());   // empty text: none
    EXPECT_FALSE(manager->AdConfigDict.at("A").has_value());  // not an object: none, logged
    EXPECT_TRUE(ui.world.HasLine("the configuration of slot 'A' is not a JSON object"));
    EXPECT_EQ(manager->AdConfigDict.at("B")->NameInLanguage(), "Only");  // fewer than three parts

    // One path for each slot, in order and with the repeat, so that positions match those of the
    // slots. A's path is listed although its download failed, because the older file can still
    // play.
    EXPECT_EQ(manager->_urlList,
              (Paths{Local("_video.mp4"), Local("A_video.mp4"), Local("B_video.mp4"), Local("A_video.mp4")}));
    EXPECT_EQ(HouseAds::FileBytes(Local("A_video.mp4")), "older video");
    // Both failures are A's, once for each time it is listed.
    EXPECT_EQ(ui.world.LinesContaining("DownLoad Video failed").size(), 2u);
    // This is where '../x' would have put its video: one level above the data folder.
    EXPECT_FALSE(std::filesystem::exists(ui.world.DataDir().parent_path() / "x_video.mp4"));
}

TEST_F(TrellAdManagerTest, UnderAHiddenMenuTheScreenWaitsForTheMenuToShow) {
    host.Serve("/TestRes/AdSlots.txt", "A\n");
    ServeSlot("A", Config("a|b|c", "com.example.a"), "sky");
    // Hidden before the manager starts, so the videos are finished while there is no visible menu
    // to open over.
    menu->Hide();
    Start();
    ASSERT_TRUE(VideosDone());
    // A few extra frames after the last video, in which the screen must not open early.
    ui.world.Step(3);
    EXPECT_EQ(VideoScreen(), nullptr);
    menu->Show();
    // One frame after the menu shows is enough, so the waiting manager has to look at the menu
    // frame by frame and must not give up after the first try.
    ui.world.Step();
    ASSERT_NE(VideoScreen(), nullptr);
    EXPECT_TRUE(VideoScreen()->Owner().ActiveInHierarchy());
}

TEST_F(TrellAdManagerTest, WithoutAHostTheHouseAdsAreOffSaidOnce) {
    // Overrides the address set by the fixture. An empty one means that nothing is requested at
    // all.
    PromoSettings::HostUrl = "";
    Start();
    ui.world.Step(5);
    EXPECT_TRUE(host.Paths().empty());
    // Five frames and a single line, so the message must not be repeated on each frame.
    EXPECT_EQ(ui.world.LinesContaining("house ads are off").size(), 1u);
}

TEST_F(TrellAdManagerTest, EachEligibleSlotIsOfferedThreeTimesInOrderThenNeverAgain) {
    PromoSettings::HostUrl = "";
    TrellAdManager* manager = Start();
    // With no slots there is nothing to choose from, and the answer must be no.
    EXPECT_FALSE(manager->IsInsertAdReady());  // no slots
    manager->AdSlots = {"A", "B"};
    AdConfig eligible;
    eligible.Android = 1;
    eligible.Pkg = "com.example.a";
    manager->AdConfigDict["A"] = eligible;
    eligible.Pkg = "com.example.b";
    manager->AdConfigDict["B"] = eligible;
    Paths chosen;
    // IsInsertAdReady() is more than a question: each yes sets CurAdSlotId and uses up one of the
    // slot's three offers. It has to be called before the id is read, as here. Ten calls give
    // three times A, three times B and then four refusals.
    for (int i = 0; i < 10; ++i) chosen.push_back(manager->IsInsertAdReady() ? manager->CurAdSlotId : "-");
    EXPECT_EQ(chosen, (Paths{"A", "A", "A", "B", "B", "B", "-", "-", "-", "-"}));
    EXPECT_TRUE(ui.world.HasLine("[Debug] Insert Slot: B"));
}

TEST_F(TrellAdManagerTest, ASlotOffAndroidOrAlreadyInstalledIsRefusedWithItsCountKept) {
    PromoSettings::HostUrl = "";
    auto& calls = ui.world.GetEngine().Module<Stage::NativeBridge>().SetImplementation(
        std::make_unique<Stage::RecordingNativeCalls>());
    TrellAdManager* manager = Start();
    manager->AdSlots = {"A"};
    AdConfig config;
    config.Pkg = "com.example.a";
    // Android is still 0 in this configuration, which alone makes the slot ineligible.
    manager->AdConfigDict["A"] = config;  // Android 0
    EXPECT_FALSE(manager->IsInsertAdReady());
    // A refusal must not use up an offer, or a slot could run out without ever having been shown.
    EXPECT_EQ(manager->InsertCount("A"), 0);
    EXPECT_TRUE(calls.Calls().empty());  // off the phones nothing asks Java

    // On Android the installed packages are read one by one until the package turns up.
    ui.world.GetEngine().SetPlatform(Stage::PlatformKind::Android);
    // Now the configuration allows the slot, so only the installed package can still refuse it.
    manager->AdConfigDict["A"]->Android = 1;
    const auto activity = calls.MakeObject("android.app.Activity");
    const auto packages = calls.MakeObject("android.content.pm.PackageManager");
    const auto list = calls.MakeObject("java.util.List");
    const auto other = calls.MakeObject("android.content.pm.PackageInfo");
    const auto same = calls.MakeObject("android.content.pm.PackageInfo");
    calls.SetResult(AndroidStore::PlayerClass, "currentActivity", activity);
    calls.SetResult("android.app.Activity", "getPackageManager", packages);
    calls.SetResult("android.content.pm.PackageManager", "getInstalledPackages", list);
    calls.SetResult("java.util.List", "size", std::int32_t{2});
    // The reply depends on the index: 0 gives the other package, 1 the one that is searched for.
    // The match comes last, so the search has to go past the first entry.
    calls.SetResponder("java.util.List", "get", [&](const Stage::NativeCallRecord& r) -> Stage::NativeValue {
        return std::get<std::int32_t>(r.args.at(0)) == 0 ? other : same;
    });
    // Both objects have the same class, so the name is chosen by the id of the object that is
    // asked.
    calls.SetResponder("android.content.pm.PackageInfo", "packageName",
                       [&](const Stage::NativeCallRecord& r) -> Stage::NativeValue {
                           return std::string(r.target == same.id ? "com.example.a" : "com.other");
                       });
    EXPECT_FALSE(manager->IsInsertAdReady());
    EXPECT_EQ(manager->InsertCount("A"), 0);
    Paths order;
    // Records without a member name are skipped, which leaves the calls and field reads in order.
    for (const auto& call : calls.Calls())
        if (!call.member.empty()) order.push_back(call.member);
    // The size is read once, and then each entry's name before the next entry is fetched.
    EXPECT_EQ(order, (Paths{"currentActivity", "getPackageManager", "getInstalledPackages", "size", "get",
                            "packageName", "get", "packageName"}));
    EXPECT_EQ(calls.CallsOf("getInstalledPackages").at(0).args, Stage::NativeArgs{std::int32_t{0}});

    // With the size at 1 only index 0 is read, which is 'com.other'. The same slot is now offered
    // and its count goes from 0 to 1, so the earlier refusals cost it nothing.
    calls.SetResult("java.util.List", "size", std::int32_t{1});  // only "com.other" installed now
    EXPECT_TRUE(manager->IsInsertAdReady());
    EXPECT_EQ(manager->InsertCount("A"), 1);
}

}  // namespace
}  // namespace TrellEngine
