// The house-ad screens: the video rotation, the store link through the native-call layer, the
// name in the player's language, and the insert screen.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "bridges/AndroidStore.h"
#include "bridges/UiInsertPanel.h"
#include "bridges/UiVideoPanel.h"
#include "engine/native/NativeBridge.h"
#include "engine/native/internal/RecordingNativeCalls.h"
#include "engine/render/Picture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/internal/VideoSystem.h"
#include "framework/sound/SSoundManager.h"
#include "tests/bridges/HouseAdsFixture.h"
#include "tests/fixtures/video/BackgroundOpener.h"

namespace TrellEngine {
namespace {

using Kind = Stage::NativeCallRecord::Kind;

// Starts a manager without a host and fills in by hand what the downloads would have left, so the
// screens can be tested without waiting for a network. Slots, configurations and video paths
// belong together by position: index 0 is A with 'peach', index 1 is B with 'mint', index 2 is C
// with 'sky' and no configuration.
class HouseAdScreensTest : public ::testing::Test, public HouseAds::Fixture {
protected:
    HouseAdScreensTest() {
        // The base fixture has already set the local host's address, so it has to be cleared
        // before Start().
        PromoSettings::HostUrl = "";  // the manager's state is set by hand here
        manager = Start();
        manager->AdSlots = {"A", "B", "C"};
        manager->AdConfigDict["A"] =
            *AdConfig::Parse(Config("甲|Alpha|アルファ", "com.example.alpha"), error);
        manager->AdConfigDict["B"] = *AdConfig::Parse(Config("乙|Beta|ベータ", "com.example.beta"), error);
        // An entry without a value is what a refused or missing configuration leaves behind, so C
        // covers the slot that has a video but no name and no package.
        manager->AdConfigDict["C"] = std::nullopt;
        manager->_urlList = {TestVideo::File("peach").string(), TestVideo::File("mint").string(),
                             TestVideo::File("sky").string()};
    }
    // Returns null when no video could be started, because the screen is then gone before
    // ShowVideo returns.
    UiVideoPanel* Open() {
        manager->ShowVideo(menu);
        return dynamic_cast<UiVideoPanel*>(menu->GetChildPanel("UiVideoPanel"));
    }
    // Switches the platform and swaps in a recorder for the Java side. The bridge owns the
    // recorder, so the reference holds only as long as this implementation stays installed.
    Stage::RecordingNativeCalls& OnAndroid() {
        ui.world.GetEngine().SetPlatform(Stage::PlatformKind::Android);
        return ui.world.GetEngine().Module<Stage::NativeBridge>().SetImplementation(
            std::make_unique<Stage::RecordingNativeCalls>());
    }
    // Some records carry no member name, such as a class lookup. They are listed by class name, so
    // that the order of the whole conversation can be compared in one list.
    static std::vector<std::string> Members(const Stage::RecordingNativeCalls& calls) {
        std::vector<std::string> out;
        for (const auto& call : calls.Calls())
            out.push_back(call.member.empty() ? call.className : call.member);
        return out;
    }

    // Tap positions on the 720 x 1280 screen. They depend on the panel's layout and must move with
    // its buttons.
    static constexpr Stage::Vec2 VideoUrlButton{618, 715};
    static constexpr Stage::Vec2 VideoCloseButton{673, 918};
    std::string error;
    TrellAdManager* manager = nullptr;
};

TEST_F(HouseAdScreensTest, ThreeVideosRotateEveryTenSecondsWithTheirNamesAndPackages) {
    UiVideoPanel* screen = Open();
    ASSERT_NE(screen, nullptr);
    struct Step {
        int cnt;
        std::string name, pkg;
    };
    // The third step expects empty texts, so Beta's name and package must be cleared and not left
    // standing over C's video. The fourth checks that the index wraps from 2 back to 0.
    const std::vector<Step> steps{{0, "Alpha", "com.example.alpha"},
                                  {1, "Beta", "com.example.beta"},
                                  {2, "", ""},
                                  {0, "Alpha", "com.example.alpha"}};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        // The first step is checked right after opening. Each later one looks just before and just
        // at the ten-second mark: at 9.9 seconds the index is still 0, at 10.0 it is 1, and at
        // 30.0 it is 0 again.
        if (i > 0) {
            ui.world.StepSeconds(9.9);
            EXPECT_EQ(screen->Cnt(), steps[i - 1].cnt);  // not before ten seconds
            ui.world.StepSeconds(0.1);
            EXPECT_TRUE(ui.world.HasLine("[Debug] 播放视频：" +
                                         manager->_urlList[static_cast<std::size_t>(steps[i].cnt)]));
        }
        EXPECT_EQ(screen->Cnt(), steps[i].cnt);
        EXPECT_EQ(screen->Player->Url(), manager->_urlList[static_cast<std::size_t>(steps[i].cnt)]);
        EXPECT_TRUE(screen->Player->IsPlaying());
        EXPECT_EQ(screen->Lab_Name->GetText(), steps[i].name);
        EXPECT_EQ(screen->AppPkg(), steps[i].pkg);
    }
    EXPECT_GT(screen->Player->FramesDecoded(), 100u);  // decoded headless, frame by frame
    // Pictures come out at the size the screen draws them (135 x 240 on this 720 x 1280 screen).
    EXPECT_EQ(screen->Player->Texture()->Width(), 135);
    EXPECT_EQ(screen->Player->Texture()->Height(), 240);
}

TEST_F(HouseAdScreensTest, AVideoThatCannotPlayIsSkippedAndWhenNoneCanTheScreenCloses) {
    const std::string broken = Local("broken_video.mp4");
    // The file exists but holds no video, so opening it gets as far as the decoder. The missing
    // file further down covers the other way to fail.
    std::ofstream(broken) << "this is no video";
    manager->_urlList = {broken, TestVideo::File("mint").string()};
    UiVideoPanel* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(ui.world.HasLine("VideoPlayer cannot play '" + broken + "'"));
    EXPECT_EQ(screen->Cnt(), 1);  // at once, not after ten seconds
    EXPECT_TRUE(screen->Player->IsPlaying());
    ui.world.StepSeconds(10.1);   // one switch (the skipped video's own is void): the broken one,
    EXPECT_EQ(screen->Cnt(), 0);  // while the last picture plays on
    EXPECT_TRUE(screen->Player->IsPlaying());
    EXPECT_NE(menu->GetChildPanel("UiVideoPanel"), nullptr);
    // The screen is closed and a frame stepped, so that the next Open() makes a new screen and
    // does not find this one.
    screen->CloseImmediate();
    ui.world.Step();

    manager->_urlList = {broken, Local("absent_video.mp4")};
    // Both videos fail inside the call, so the rotation must stop after one round. Without that
    // end it would skip from one bad file to the other forever.
    EXPECT_EQ(Open(), nullptr);
    EXPECT_TRUE(ui.world.HasLine("no house-ad video can be played (2 tried), the video screen closes"));

    // A decoder that opens in the background (the browser's) fails some frames later.
    ui.world.GetEngine().Module<Stage::VideoSystem>().SetOpener(
        TestVideo::OpenInBackground(3, "the browser cannot decode it"));
    manager->_urlList = {broken};
    // The failure is not known yet when ShowVideo returns, so here the screen does exist at first.
    // It has to close by itself once the decoder reports back, for which five frames are enough.
    ASSERT_NE(Open(), nullptr);
    ui.world.Step(5);
    EXPECT_TRUE(ui.world.HasLine("VideoPlayer cannot play '" + broken + "': the browser cannot decode it"));
    EXPECT_EQ(menu->GetChildPanel("UiVideoPanel"), nullptr);
}

TEST_F(HouseAdScreensTest, HidingStopsTheRotationAtTheNextSwitchWithTheIndexAdvanced) {
    UiVideoPanel* screen = Open();
    ui.world.StepSeconds(5);
    // Hidden halfway to the first switch. The switch at ten seconds still comes and moves the
    // index to 1, but starts no video and plans no further switch, so the only play line in the
    // log is the one from opening.
    screen->Hide();
    ui.world.StepSeconds(5.1);
    EXPECT_EQ(screen->Cnt(), 1);
    EXPECT_EQ(ui.world.LinesContaining("播放视频：").size(), 1u);
    screen->Show();  // showing again does not restart it
    // Long enough for two more switches. The index stays at 1, which shows that none was pending.
    ui.world.StepSeconds(25);
    EXPECT_EQ(screen->Cnt(), 1);
    EXPECT_EQ(ui.world.LinesContaining("播放视频：").size(), 1u);
    EXPECT_FALSE(screen->Player->IsPlaying());
}

TEST_F(HouseAdScreensTest, TheUrlButtonOpensTheStorePageOnAndroidSendsTheEventAndStaysOpen) {
    UiVideoPanel* screen = Open();
    ui.Tap(VideoUrlButton);  // on the desktop: only the event
    EXPECT_TRUE(ui.world.HasLine("UM Event key:OnRateToApp"));
    EXPECT_FALSE(ui.world.HasLine("RateToOther"));

    auto& calls = OnAndroid();
    // The tap on the desktop logged the same event line, so the log is emptied before the tap on
    // Android is checked.
    ui.world.ClearLines();
    ui.Tap(VideoUrlButton);
    EXPECT_TRUE(ui.world.HasLine("UM Event key:OnRateToApp"));
    EXPECT_TRUE(ui.world.HasLine("[Debug]  --------- RateToOther --------- "));
    EXPECT_TRUE(screen->Owner().ActiveInHierarchy());
    std::vector<std::string> store;
    // The event goes to Java as well. Its calls are left out so that the list below holds the
    // store link alone, in order.
    for (const std::string& m : Members(calls))
        if (m != "Event" && m != "com.trellworks.um.UMManager") store.push_back(m);
    EXPECT_EQ(store,
              (std::vector<std::string>{"android.content.Intent", "android.content.Intent", "ACTION_VIEW",
                                        "setAction", "android.net.Uri", "parse", "setData", "setPackage",
                                        AndroidStore::PlayerClass, "currentActivity", "startActivity"}));
    // Less than ten seconds have passed on the screen, so the index is still 0 and the link must
    // carry A's package.
    EXPECT_EQ(calls.CallsOf("parse").at(0).args,
              Stage::NativeArgs{std::string("market://details?id=com.example.alpha")});
    // This is the package of the Play Store app. Setting it sends the link there and not to
    // another app that also handles market addresses.
    EXPECT_EQ(calls.CallsOf("setPackage").at(0).args, Stage::NativeArgs{std::string("com.android.vending")});
    EXPECT_EQ(calls.CallsOf("startActivity").at(0).kind, Kind::Call);

    // A slot without a configuration: the event only.
    ui.world.StepSeconds(20);
    // Twenty seconds are two switches, from index 0 to 2, which is C.
    ASSERT_EQ(screen->Cnt(), 2);
    // Drops the startActivity of the earlier tap, which would otherwise be found again.
    calls.ClearCalls();
    ui.Tap(VideoUrlButton);
    EXPECT_TRUE(calls.CallsOf("startActivity").empty());

    ui.Tap(VideoCloseButton);
    ui.world.Step();
    EXPECT_EQ(menu->FindChildPanel("UiVideoPanel"), nullptr);
}

TEST_F(HouseAdScreensTest, TheNameFollowsThePlayersLanguageAndTheSoundTheSoundSwitch) {
    // The name holds three parts in the order Chinese, English, Japanese. Any Chinese tag here
    // takes the first, 'ja' the third, and a language without a part of its own, such as 'ko', the
    // second.
    for (const auto& [tag, name] : std::vector<std::pair<std::string, std::string>>{
             {"zh", "甲"}, {"zh-Hans", "甲"}, {"ja", "アルファ"}, {"en", "Alpha"}, {"ko", "Alpha"}}) {
        // Set before the screen opens, and each round closes its screen, so every tag is tried on
        // a new one.
        ui.world.GetEngine().SetLanguageTag(tag);
        UiVideoPanel* screen = Open();
        EXPECT_EQ(screen->Lab_Name->GetText(), name) << tag;
        screen->CloseImmediate();
        ui.world.Step();
    }
    UiVideoPanel* screen = Open();
    SSoundManager::AllSoundActive(false);
    // The player's volume is checked after a frame, not straight after the switch, and goes from 1
    // to 0 and back while the same video plays.
    ui.world.Step();
    EXPECT_EQ(screen->Player->Volume(), 0.0f);
    SSoundManager::AllSoundActive(true);
    ui.world.Step();
    EXPECT_EQ(screen->Player->Volume(), 1.0f);
}

TEST_F(HouseAdScreensTest, TheInsertScreenShowsTheDownloadedPictureAndItsUrlButtonClosesFirstWithoutAnEvent) {
    // The manager made by the constructor has no host. It is removed, with a frame for that to
    // take effect, before the address is set and a second one starts.
    Stage::Destroy(&manager->Owner());  // this one fetches from the host
    ui.world.Step();
    PromoSettings::HostUrl = host.Url("/");
    host.Serve("/TestRes/AdSlots.txt", "A\nC\n");
    // The empty video name serves no video. C gets nothing at all from the host, neither
    // configuration nor picture.
    ServeSlot("A", Config("甲|Alpha|アルファ", "com.example.alpha"), "");
    host.Serve("/TestRes/A/insert.svg",
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="52" height="60"/>)");
    TrellAdManager* live = Start();
    // Two entries, though only A has a configuration: C's failed request leaves an empty entry, so
    // the size tells that both are finished.
    ASSERT_TRUE(TestWeb::StepUntil(ui.world, [&] { return live->AdConfigDict.size() == 2; }));
    // One call fetches the named file for every slot, hence the two log lines awaited next, one
    // each for A and C.
    live->DownLoadPic("insert.svg");
    ASSERT_TRUE(
        TestWeb::StepUntil(ui.world, [&] { return ui.world.LinesContaining("DownLoad Pic: ").size() == 2; }));
    EXPECT_TRUE(ui.world.HasLine("[Debug] DownLoad Pic: " + host.Url("/TestRes/A/insert.svg")));

    live->ShowInsert("C");  // no picture, no configuration
    // The insert screen lives on the tips layer, not under the menu like the video screen, so this
    // is where it must be looked for.
    EXPECT_EQ(UI::PanelRoot::TipsPanel->FindChildPanel("UiInsertPanel"), nullptr);
    live->ShowInsert("A");
    auto* insert = dynamic_cast<UiInsertPanel*>(UI::PanelRoot::TipsPanel->GetChildPanel("UiInsertPanel"));
    ASSERT_NE(insert, nullptr);
    EXPECT_TRUE(insert->Owner().ActiveInHierarchy());
    ASSERT_NE(insert->Img_Texture->GetPicture(), nullptr);
    // The width of the served SVG, which proves that the downloaded picture is on show and not one
    // from the assets.
    EXPECT_EQ(insert->Img_Texture->GetPicture()->Width(), 52);
    EXPECT_EQ(insert->AppPkg(), "com.example.alpha");

    auto& calls = OnAndroid();
    ui.world.ClearLines();
    ui.Tap({360, 320});
    ui.world.Step();
    EXPECT_EQ(UI::PanelRoot::TipsPanel->FindChildPanel("UiInsertPanel"), nullptr);
    // Unlike the video screen's button, this one sends no event and does not leave its screen
    // open.
    EXPECT_FALSE(ui.world.HasLine("UM Event key:"));
    EXPECT_EQ(calls.CallsOf("parse").at(0).args,
              Stage::NativeArgs{std::string("market://details?id=com.example.alpha")});

    live->ShowInsert("A");  // its close button closes it and calls nothing
    // Cleared after the screen is shown, so that any call found below can only come from the tap
    // on the close button.
    calls.ClearCalls();
    ui.Tap({610, 1010});
    ui.world.Step();
    EXPECT_EQ(UI::PanelRoot::TipsPanel->FindChildPanel("UiInsertPanel"), nullptr);
    EXPECT_TRUE(calls.Calls().empty());
}

}  // namespace
}  // namespace TrellEngine
