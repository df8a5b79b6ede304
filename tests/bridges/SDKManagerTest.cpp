/*
 * Tests how SDKManager turns its calls into log lines and Java calls, with a recorder in place of
 * the Java side. On Android the manager fetches its Java object once, when it is created, and
 * sends later vibrations to that object. The order therefore matters: platform and recorded
 * replies have to be set before the first use of Instance(). Whether a vibration is logged depends
 * on the static switch, and whether it reaches Java depends on the platform as well. The last test
 * covers the language check, which needs no Java.
 */
#include "bridges/SDKManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/native/NativeBridge.h"
#include "engine/native/internal/RecordingNativeCalls.h"
#include "engine/testing/TestWorld.h"

namespace {

using Stage::NativeArgs;
using Stage::NativeCallRecord;
using Stage::PlatformKind;
using TrellEngine::SDKManager;

class SDKManagerTest : public ::testing::Test {
protected:
    SDKManagerTest() {
        // The recorder goes in before any test touches the manager, so calls made during its
        // creation are recorded too.
        calls = &world.GetEngine().Module<Stage::NativeBridge>().SetImplementation(
            std::make_unique<Stage::RecordingNativeCalls>());
    }

    Stage::TestWorld world;
    // Not owned: the bridge inside the world holds the recorder, so the pointer is good only while
    // the world lives.
    Stage::RecordingNativeCalls* calls = nullptr;
};

TEST_F(SDKManagerTest, OnAndroidCreationAsksForTheInstanceWithTheManagersObjectName) {
    world.GetEngine().SetPlatform(PlatformKind::Android);
    const Stage::NativeObject javaManager = calls->MakeObject("com.trellworks.sdk.SdkManager");
    // Tells the recorder what GetInstance returns. The id of this object is how the tests
    // recognise calls that reach the right target.
    calls->SetResult("com.trellworks.sdk.SdkManager", "GetInstance", javaManager);

    SDKManager::Instance()->Init();
    EXPECT_TRUE(world.HasLine("[Critical] SDKManager Awake..."));
    const auto made = calls->Calls();
    // Exactly two records: the class lookup and the static call. Anything more at creation would
    // be a new demand on the Java side.
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0].kind, NativeCallRecord::Kind::FindClass);
    EXPECT_EQ(made[0].className, "com.trellworks.sdk.SdkManager");
    EXPECT_EQ(made[1].kind, NativeCallRecord::Kind::CallStatic);
    EXPECT_EQ(made[1].member, "GetInstance");
    EXPECT_EQ(made[1].args, NativeArgs{std::string("[SDKManager]")});

    // Any time value gives the same fixed pattern on the object GetInstance returned.
    calls->ClearCalls();
    // 20 and 500 give the same arguments, {0, 10} and -1. The time that is passed in shows up in
    // the log line only.
    SDKManager::Instance()->Vibrate(20);
    SDKManager::Instance()->Vibrate(500);
    const auto vibrations = calls->Calls();
    ASSERT_EQ(vibrations.size(), 2u);
    for (const NativeCallRecord& call : vibrations) {
        EXPECT_EQ(call.kind, NativeCallRecord::Kind::Call);
        EXPECT_EQ(call.member, "SetVibrator");
        EXPECT_EQ(call.target, javaManager.id);
        EXPECT_EQ(call.args, (NativeArgs{std::vector<std::int64_t>{0, 10}, std::int32_t{-1}}));
    }
    EXPECT_TRUE(world.HasLine("[Critical] Vibrate:20"));
    EXPECT_TRUE(world.HasLine("[Critical] Vibrate:500"));
}

TEST_F(SDKManagerTest, TheSwitchAndThePlatformDecideBetweenLogAndJavaCall) {
    struct Case {
        PlatformKind platform;
        bool on;
        bool logged;
        std::size_t javaCalls;
    };
    // The manager is made on Android, so it holds the Java instance the Android rows must reach.
    world.GetEngine().SetPlatform(PlatformKind::Android);
    const Stage::NativeObject javaManager = calls->MakeObject("com.trellworks.sdk.SdkManager");
    calls->SetResult("com.trellworks.sdk.SdkManager", "GetInstance", javaManager);
    SDKManager::Instance()->Init();
    // The switch decides about the log line, and the switch together with Android about the Java
    // call. Off means neither, even on Android; on the desktop or in the editor, on means the line
    // alone.
    for (const Case& c :
         {Case{PlatformKind::Android, false, false, 0}, Case{PlatformKind::Android, true, true, 1},
          Case{PlatformKind::LinuxPlayer, false, false, 0}, Case{PlatformKind::LinuxPlayer, true, true, 0},
          Case{PlatformKind::WindowsEditor, true, true, 0}}) {
        world.GetEngine().SetPlatform(c.platform);
        // Records and lines are emptied for each row, since the counts below are meant per row.
        calls->ClearCalls();
        world.ClearLines();
        SDKManager::IsVibrate = c.on;

        SDKManager::Instance()->Vibrate(20);
        const std::vector<std::string> expected =
            c.logged ? std::vector<std::string>{"<color=#878787>[Critical] Vibrate:20</color>"}
                     : std::vector<std::string>{};
        EXPECT_EQ(world.LinesContaining("Vibrate:"), expected) << static_cast<int>(c.platform) << " " << c.on;
        EXPECT_EQ(calls->CallsOf("SetVibrator").size(), c.javaCalls);
        // The total equals the vibration count, so changing the platform does not make the manager
        // fetch its Java object again.
        EXPECT_EQ(calls->Calls().size(), c.javaCalls);
        for (const NativeCallRecord& call : calls->CallsOf("SetVibrator"))
            EXPECT_EQ(call.target, javaManager.id);
    }
}

// The platform is left as the test world sets it up. Neither creation nor a vibration may look up
// a class there.
TEST_F(SDKManagerTest, ADesktopManagerNeverTouchesTheNativeSide) {
    SDKManager::Instance()->Init();
    SDKManager::Instance()->Vibrate(20);
    EXPECT_TRUE(calls->Calls().empty());
}

TEST_F(SDKManagerTest, IsChineseOnlyForPlainChinese) {
    // Only the bare tag 'zh' counts. A tag with a script or region, even 'zh-Hans', is not Chinese
    // for this method, so callers must not use it as a general test for Chinese.
    const std::pair<const char*, bool> cases[] = {{"zh", true},       {"zh-Hans", false}, {"zh-CN", false},
                                                  {"zh-Hant", false}, {"zh-TW", false},   {"ja", false},
                                                  {"en", false},      {"ko", false}};
    for (const auto& [tag, chinese] : cases) {
        world.GetEngine().SetLanguageTag(tag);
        EXPECT_EQ(SDKManager::Instance()->IsChinese(), chinese) << tag;
    }
}

}  // namespace
