/*
 * Checks how readiness queries, ad requests and rewards behave on desktop, iOS and Android, with a
 * recorder in place of the Java side. The fixture puts the recorder into the world's NativeBridge;
 * a test then sets a platform, fetches the manager and compares log lines and recorded calls. An
 * action given to ShowAd waits in the static AdManager::AdCallback until a reward runs it: at once
 * on desktop, and on Android in the world step after the listener's OnRewarded. The platform must
 * be set before the first Instance() call, because the adapter handle is taken when the manager is
 * made.
 */
#include "bridges/AdManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bridges/AdListener.h"
#include "engine/native/NativeBridge.h"
#include "engine/native/internal/RecordingNativeCalls.h"
#include "engine/testing/TestWorld.h"

namespace {

using Stage::NativeArgs;
using Stage::NativeCallRecord;
using Stage::NativeValue;
using Stage::PlatformKind;
using TrellEngine::AdManager;
using TrellEngine::ADType;

constexpr const char* kAdClass = "com.trellworks.ad.AdAdapter";
constexpr const char* kListener = "com.trellworks.ad.AdListener";

class AdManagerTest : public ::testing::Test {
protected:
    // SetImplementation takes ownership of the recorder and gives back a reference to it, so
    // `calls` is valid only while the bridge keeps that implementation. This comes before any
    // Instance() call, so creation is recorded too.
    AdManagerTest() {
        calls = &world.GetEngine().Module<Stage::NativeBridge>().SetImplementation(
            std::make_unique<Stage::RecordingNativeCalls>());
    }

    // The platform goes first because the manager takes its adapter handle when it is made.
    // Clearing afterwards drops what creation logged and called, so a test sees only what happens
    // after it.
    AdManager* MakeOn(PlatformKind platform) {
        world.GetEngine().SetPlatform(platform);
        AdManager* manager = AdManager::Instance();
        world.ClearLines();
        calls->ClearCalls();
        return manager;
    }
    /// The lines containing `text`, without the log's colour mark-up.
    std::vector<std::string> Plain(const std::string& text) const {
        std::vector<std::string> out;
        for (std::string line : world.LinesContaining(text)) {
            // Keeps what lies between the end of the opening tag and the last closing tag; a line
            // without that pair passes through whole.
            const auto open = line.find('>');
            const auto close = line.rfind("</color>");
            if (open != std::string::npos && close != std::string::npos && close > open)
                line = line.substr(open + 1, close - open - 1);
            out.push_back(line);
        }
        return out;
    }
    /// Everything logged, in order, as plain text (for checking the order of effects).
    std::vector<std::string> AllPlain() const { return Plain(""); }

    Stage::TestWorld world;
    Stage::RecordingNativeCalls* calls = nullptr;
};

TEST_F(AdManagerTest, OffAndroidEveryAdIsReadyAndARewardIsGrantedBeforeShowAdReturns) {
    for (PlatformKind platform :
         {PlatformKind::LinuxPlayer, PlatformKind::WindowsEditor, PlatformKind::OSXPlayer}) {
        AdManager* ads = MakeOn(platform);
        for (const char* key :
             {ADType::Banner, ADType::Insert, ADType::RewardVideo, ADType::FullScreenVideo, ADType::Native})
            EXPECT_TRUE(ads->IsReady(key)) << key;
        EXPECT_EQ(Plain("IsReady: ").front(), "[Critical] IsReady: Banner -- Value: True");
        EXPECT_EQ(Plain("IsReady: ").size(), 5u);

        // Drops the five IsReady lines, so the exact list below holds what ShowAd brought about
        // and nothing else.
        world.ClearLines();
        int runs = 0;
        // The action logs a line of its own so that its place among the effects shows up in the
        // order check. No world step follows, so a run count of 1 means it ran inside ShowAd.
        ads->ShowAd(ADType::RewardVideo, [&] {
            ++runs;
            TrellEngine::Log::Critical("reward ran");
        });
        EXPECT_EQ(runs, 1);
        EXPECT_FALSE(AdManager::AdCallback);
        // Logged, reported to analytics, then rewarded.
        EXPECT_EQ(AllPlain(),
                  (std::vector<std::string>{"[Critical] ShowAd:RewardVideo",
                                            "[Critical] UM Event key:RewardVideo", "[Critical] reward ran"}));
        EXPECT_TRUE(calls->Calls().empty()) << "the desktop never reaches the Java side";
    }
}

TEST_F(AdManagerTest, OnIosNothingIsShownAndTheRewardStaysPending) {
    AdManager* ads = MakeOn(PlatformKind::IPhonePlayer);
    // Ready is reported as true although no ad will appear; the action stays in the slot, and
    // three more steps don't release it.
    EXPECT_TRUE(ads->IsReady(ADType::RewardVideo));
    int runs = 0;
    ads->ShowAd(ADType::RewardVideo, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(AdManager::AdCallback);
    EXPECT_TRUE(world.HasLine("[Critical] ShowAd:RewardVideo"));
    EXPECT_TRUE(world.HasLine("[Critical] UM Event key:RewardVideo"));
    world.Step(3);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(calls->Calls().empty());
}

TEST_F(AdManagerTest, OnAndroidCreationHandsTheListenerToTheAdapter) {
    // MakeOn isn't used here, since it would clear the very calls that are checked: class lookup,
    // proxy, then the static call that passes the proxy on.
    world.GetEngine().SetPlatform(PlatformKind::Android);
    AdManager::Instance()->Init();
    const auto made = calls->Calls();
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[0].kind, NativeCallRecord::Kind::FindClass);
    EXPECT_EQ(made[0].className, kAdClass);
    EXPECT_EQ(made[1].kind, NativeCallRecord::Kind::CreateProxy);
    EXPECT_EQ(made[1].className, kListener);
    EXPECT_EQ(made[2].kind, NativeCallRecord::Kind::CallStatic);
    EXPECT_EQ(made[2].className, kAdClass);
    EXPECT_EQ(made[2].member, "SetAdCallBack");
    ASSERT_EQ(made[2].args.size(), 1u);
    const auto* listener = std::get_if<Stage::NativeObject>(&made[2].args[0]);
    ASSERT_NE(listener, nullptr);
    EXPECT_FALSE(listener->IsNull());
    EXPECT_EQ(listener->className, kListener);
    ASSERT_EQ(calls->Proxies().size(), 1u);
    EXPECT_NE(dynamic_cast<TrellEngine::AdListener*>(calls->Proxies()[0].get()), nullptr);

    // A second access makes no second listener.
    AdManager::Instance()->Init();
    EXPECT_EQ(calls->Calls().size(), 3u);
}

TEST_F(AdManagerTest, OnAndroidReadinessIsTheAdaptersAnswer) {
    AdManager* ads = MakeOn(PlatformKind::Android);
    // Answers by key, the first argument. The empty value for other keys has to count as not
    // ready, rather than fall back to the desktop's true.
    calls->SetResponder(kAdClass, "IsReady", [](const NativeCallRecord& call) -> NativeValue {
        const std::string key = std::get<std::string>(call.args.at(0));
        if (key == "Banner") return true;
        if (key == "Insert") return false;
        return {};  // a failed query
    });
    EXPECT_TRUE(ads->IsReady(ADType::Banner));
    EXPECT_FALSE(ads->IsReady(ADType::Insert));
    EXPECT_FALSE(ads->IsReady(ADType::RewardVideo));
    EXPECT_EQ(Plain("IsReady: "),
              (std::vector<std::string>{"[Critical] IsReady: Banner -- Value: True",
                                        "[Critical] IsReady: Insert -- Value: False",
                                        "[Critical] IsReady: RewardVideo -- Value: False"}));
    const auto asked = calls->CallsOf("IsReady");
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[1].className, kAdClass);
    EXPECT_EQ(asked[1].args, NativeArgs{std::string("Insert")});
}

TEST_F(AdManagerTest, OnAndroidTheRewardWaitsForTheJavaCallbackAndRunsOnTheMainLoop) {
    AdManager* ads = MakeOn(PlatformKind::Android);
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn;
    ads->ShowAd(ADType::RewardVideo, [&] { ranOn.push_back(std::this_thread::get_id()); });

    const auto shown = calls->CallsOf("ShowAd");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].className, kAdClass);
    EXPECT_EQ(shown[0].args, NativeArgs{std::string("RewardVideo")});
    EXPECT_TRUE(world.HasLine("[Critical] UM Event key:RewardVideo"));
    world.Step(2);
    EXPECT_TRUE(ranOn.empty()) << "no reward before the Java side pays out";

    // The payout arrives on a thread of its own. Joining at once means the callback has returned
    // before the checks, so they don't race with it.
    std::thread java([&] { calls->InvokeProxy(kListener, "OnRewarded", {std::int32_t{1}}); });
    java.join();
    EXPECT_TRUE(ranOn.empty()) << "the callback thread must not run the action itself";
    // Still in the slot: OnRewarded leaves the action waiting, and the next step of the main loop
    // runs it and empties the slot.
    EXPECT_TRUE(AdManager::AdCallback);

    world.Step();
    ASSERT_EQ(ranOn.size(), 1u);
    EXPECT_EQ(ranOn[0], mainThread);
    EXPECT_FALSE(AdManager::AdCallback);
    world.Step(3);
    EXPECT_EQ(ranOn.size(), 1u);
}

TEST_F(AdManagerTest, ThePendingSlotHoldsOneActionAndEmptiesAfterItRuns) {
    AdManager* ads = MakeOn(PlatformKind::Android);
    // One payout from the Java side: the proxy call alone runs nothing, so a step follows to let
    // the main loop run the action.
    auto reward = [&](NativeArgs args) {
        calls->InvokeProxy(kListener, "OnRewarded", args);
        world.Step();
    };
    std::vector<std::string> ran;

    // Two requests before the first pays out: the second replaces the first.
    ads->ShowAd(ADType::RewardVideo, [&] { ran.push_back("first"); });
    ads->ShowAd(ADType::RewardVideo, [&] { ran.push_back("second"); });
    reward({std::int32_t{1}});
    EXPECT_EQ(ran, std::vector<std::string>{"second"});

    // Nothing pending: a reward does nothing.
    reward({std::int32_t{1}});
    EXPECT_EQ(ran.size(), 1u);

    // Any state value grants the reward, as does a call with none.
    for (const NativeArgs& state :
         {NativeArgs{std::int32_t{0}}, NativeArgs{std::int32_t{-7}}, NativeArgs{}}) {
        ran.clear();
        ads->ShowAd(ADType::RewardVideo, [&] { ran.push_back("granted"); });
        reward(state);
        EXPECT_EQ(ran, std::vector<std::string>{"granted"});
    }

    // An action that stores a new pending action loses it.
    ran.clear();
    AdManager::AdCallback = [&] {
        ran.push_back("outer");
        AdManager::AdCallback = [&] { ran.push_back("inner"); };
    };
    // The slot is emptied after the outer action has run, and that takes the inner one with it;
    // the second AdHandler finds nothing, so `ran` keeps one entry.
    ads->AdHandler();
    EXPECT_EQ(ran, std::vector<std::string>{"outer"});
    EXPECT_FALSE(AdManager::AdCallback);
    ads->AdHandler();
    EXPECT_EQ(ran.size(), 1u);
}

// Off Android an ad pays at once, so a reward that shows another ad (the menu's interstitial after
// a rewarded video) must not be paid again by it.
TEST_F(AdManagerTest, ARewardThatShowsAnotherAdRunsOnce) {
    AdManager* ads = MakeOn(PlatformKind::LinuxPlayer);
    int paid = 0;
    // The Insert ad pays inside the first action. If the video's action could still be run at that
    // point, `paid` would reach 2 or the calls would nest without end.
    ads->ShowAd(ADType::RewardVideo, [&] {
        ++paid;
        ads->ShowAd(ADType::Insert);
    });
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(AdManager::AdCallback);
}

TEST_F(AdManagerTest, WithoutAnAdapterHandleAndroidShowsNothingAndRunsNothing) {
    // Made while the platform had no Java side, then seen as Android: no handle.
    MakeOn(PlatformKind::LinuxPlayer);
    world.GetEngine().SetPlatform(PlatformKind::Android);
    // Gives the manager already made on Linux. With no handle, IsReady falls back to true, while
    // ShowAd leaves the action unrun and the close calls reach nothing native.
    AdManager* ads = AdManager::Instance();
    EXPECT_TRUE(ads->IsReady(ADType::RewardVideo));
    int runs = 0;
    ads->ShowAd(ADType::RewardVideo, [&] { ++runs; });
    world.Step();
    EXPECT_EQ(runs, 0);
    ads->CloseBanner();
    ads->CloseNative();
    EXPECT_TRUE(calls->Calls().empty());
}

TEST_F(AdManagerTest, CloseCallsReachTheAdapterOnlyOnAndroid) {
    AdManager* ads = MakeOn(PlatformKind::Android);
    ads->CloseBanner();
    ads->CloseNative();
    const auto made = calls->Calls();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0].member, "CloseBanner");
    EXPECT_EQ(made[1].member, "CloseNative");
    EXPECT_TRUE(made[0].args.empty());
    EXPECT_TRUE(made[1].args.empty());
}

TEST_F(AdManagerTest, ThePollAsksForTheFullScreenKinds1sAfterCreationAndThenEvery30s) {
    // The steps add up to 0.95, 1.05, 30.85 and 31.15 s. The first round is due at 1 s and the
    // second at 31 s, so each is checked shortly before and after it is due.
    MakeOn(PlatformKind::Android);
    calls->SetResult(kAdClass, "IsReady", true);
    const std::vector<std::string> round{"[Critical] IsReady: Insert -- Value: True",
                                         "[Critical] IsReady: FullScreenVideo -- Value: True",
                                         "[Critical] IsReady: RewardVideo -- Value: True"};
    world.StepSeconds(0.95);
    EXPECT_TRUE(Plain("IsReady: ").empty());
    world.StepSeconds(0.1);
    EXPECT_EQ(Plain("IsReady: "), round);
    world.StepSeconds(29.8);
    EXPECT_EQ(Plain("IsReady: ").size(), 3u);
    world.StepSeconds(0.3);
    std::vector<std::string> twice = round;
    twice.insert(twice.end(), round.begin(), round.end());
    EXPECT_EQ(Plain("IsReady: "), twice);

    // The keys that reached the adapter must match the log: three kinds a round, in the same
    // order, with Banner and Native left out.
    std::vector<std::string> asked;
    for (const NativeCallRecord& call : calls->CallsOf("IsReady"))
        asked.push_back(std::get<std::string>(call.args[0]));
    EXPECT_EQ(asked, (std::vector<std::string>{"Insert", "FullScreenVideo", "RewardVideo", "Insert",
                                               "FullScreenVideo", "RewardVideo"}));
}

TEST_F(AdManagerTest, TheDesktopPollOnlyLogs) {
    MakeOn(PlatformKind::LinuxPlayer);
    // Just past the 1 s mark, so one round has been logged, with no native call behind its
    // answers.
    world.StepSeconds(1.05);
    EXPECT_EQ(Plain("IsReady: ").size(), 3u);
    EXPECT_TRUE(calls->Calls().empty());
}

}  // namespace
