#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/native/NativeBridge.h"
#include "engine/native/internal/NullNativeCalls.h"
#include "engine/native/internal/RecordingNativeCalls.h"
#include "engine/testing/TestWorld.h"

namespace Stage {
namespace {

using Kind = NativeCallRecord::Kind;

// A proxy that remembers its last call. Its fixed answer, 7, can be told apart from the empty
// value that an unanswered call gives.
class CountingProxy : public NativeProxy {
public:
    // The interface name given here is what InvokeProxy looks proxies up by.
    CountingProxy() : NativeProxy("com.example.Listener") {}
    NativeValue OnCall(const std::string& method, const NativeArgs& args) override {
        ++calls;
        lastMethod = method;
        lastArgs = args;
        return std::int32_t{7};
    }
    // Raised on the thread that makes the call. The other two fields are plain, so a test reads
    // them after joining that thread.
    std::atomic<int> calls{0};
    std::string lastMethod;
    NativeArgs lastArgs;
};

TEST(RecordingNativeCalls, RecordsEveryKindOfCallWithItsTargetAndArguments) {
    RecordingNativeCalls calls;
    const NativeClass cls = calls.FindClass("com.example.Bridge");
    EXPECT_FALSE(cls.IsNull());
    // The handle is the same, but the lookup is recorded again, hence two FindClass entries at the
    // front of the list below.
    EXPECT_EQ(calls.FindClass("com.example.Bridge"), cls);  // one handle per class
    const NativeObject made = calls.NewObject("android.content.Intent", {std::string("a")});
    EXPECT_EQ(made.className, "android.content.Intent");
    // The exact literal types matter: 32-bit and 64-bit integers, and float and double, are
    // separate kinds of value.
    calls.CallStatic(cls, "Event", {std::string("key"), true, std::int32_t{-1}, std::int64_t{5}, 1.5f, 2.5});
    calls.Call(made, "setPackage", {std::vector<std::int64_t>{1, 2}, made});
    calls.GetStatic(cls, "ACTION_VIEW");
    calls.Get(made, "packageName");

    const auto records = calls.Calls();
    ASSERT_EQ(records.size(), 7u);
    const Kind kinds[] = {Kind::FindClass, Kind::FindClass, Kind::NewObject, Kind::CallStatic,
                          Kind::Call,      Kind::GetStatic, Kind::Get};
    for (std::size_t i = 0; i < records.size(); ++i) EXPECT_EQ(records[i].kind, kinds[i]) << i;
    EXPECT_EQ(records[3].className, "com.example.Bridge");
    EXPECT_EQ(records[3].args,
              (NativeArgs{std::string("key"), true, std::int32_t{-1}, std::int64_t{5}, 1.5f, 2.5}));
    // A call on an object is tied to it by the object's id, while the static call above is matched
    // by class name.
    EXPECT_EQ(records[4].target, made.id);
    EXPECT_EQ(records[4].args, (NativeArgs{std::vector<std::int64_t>{1, 2}, made}));
    EXPECT_EQ(records[6].member, "packageName");
    EXPECT_EQ(calls.CallsOf("setPackage").size(), 1u);
    calls.ClearCalls();
    EXPECT_TRUE(calls.Calls().empty());
}

TEST(RecordingNativeCalls, AnswersWithScriptedResultsPerClassAndMember) {
    RecordingNativeCalls calls;
    const NativeClass cls = calls.FindClass("com.example.Ads");
    calls.SetResult("com.example.Ads", "IsReady", true);
    // A responder works out its answer from the recorded call, here by returning the first
    // argument, whereas SetResult gives a fixed one.
    calls.SetResponder("com.example.Ads", "Echo",
                       [](const NativeCallRecord& r) { return r.args.empty() ? NativeValue{} : r.args[0]; });
    const NativeObject activity = calls.MakeObject("com.example.Activity");
    calls.SetResult("com.example.Ads", "currentActivity", activity);

    EXPECT_EQ(calls.CallStatic(cls, "IsReady", {std::string("Banner")}), NativeValue{true});
    EXPECT_EQ(calls.CallStatic(cls, "Echo", {std::int64_t{9}}), NativeValue{std::int64_t{9}});
    EXPECT_EQ(calls.GetStatic(cls, "currentActivity"), NativeValue{activity});
    EXPECT_EQ(calls.CallStatic(cls, "Unscripted", {}), NativeValue{});
    // Results belong to a class and member together: IsReady is scripted for the Ads class, so the
    // same name on another class answers nothing.
    EXPECT_EQ(calls.CallStatic(calls.FindClass("com.example.Other"), "IsReady", {}), NativeValue{});
}

TEST(RecordingNativeCalls, ACallOnANullObjectIsRecordedLoggedAndAnswersNothing) {
    TestWorld world;
    RecordingNativeCalls calls;
    // Scripted on purpose: the call below must still answer nothing, because a null target rules
    // out any scripted result.
    calls.SetResult("", "SetVibrator", true);
    EXPECT_EQ(calls.Call(NativeObject{}, "SetVibrator", {}), NativeValue{});
    EXPECT_EQ(calls.Get(NativeObject{}, "size"), NativeValue{});
    // Refused calls are recorded as well, with target 0, the id of a null object.
    ASSERT_EQ(calls.Calls().size(), 2u);
    EXPECT_EQ(calls.Calls()[0].target, 0u);
    EXPECT_TRUE(world.HasLine("Native call SetVibrator on a null object"));
    EXPECT_TRUE(world.HasLine("Native field size read on a null object"));
}

TEST(RecordingNativeCalls, ProxiesAreCalledBackAsTheJavaSideWouldFromAnyThread) {
    RecordingNativeCalls calls;
    auto first = std::make_shared<CountingProxy>();
    auto second = std::make_shared<CountingProxy>();
    const NativeObject handle = calls.CreateProxy(first);
    EXPECT_EQ(handle.className, "com.example.Listener");
    EXPECT_FALSE(handle.IsNull());
    // Registered second under the same interface name, so that the callback has two candidates to
    // choose from.
    calls.CreateProxy(second);
    EXPECT_EQ(calls.Proxies().size(), 2u);
    EXPECT_EQ(calls.Calls().back().kind, Kind::CreateProxy);

    NativeValue answer;
    std::thread java(
        [&] { answer = calls.InvokeProxy("com.example.Listener", "OnRewarded", {std::int32_t{1}}); });
    // The join must come before the checks: it guarantees that answer and the proxy's fields,
    // written on the other thread, are visible here.
    java.join();
    EXPECT_EQ(answer, NativeValue{std::int32_t{7}});
    EXPECT_EQ(second->calls, 1);  // the newest proxy of the interface
    EXPECT_EQ(first->calls, 0);
    EXPECT_EQ(second->lastMethod, "OnRewarded");
    EXPECT_EQ(second->lastArgs, NativeArgs{std::int32_t{1}});
    // An interface with no proxy gives an empty value instead of an error.
    EXPECT_EQ(calls.InvokeProxy("com.example.Nobody", "OnRewarded", {}), NativeValue{});
}

TEST(NativeBridge, StartsWithoutAJavaSideAndTakesAReplacement) {
    TestWorld world;
    // Even with the platform set to Android, the bridge holds the refusing implementation until
    // another is set.
    world.GetEngine().SetPlatform(PlatformKind::Android);
    NativeCalls& initial = NativeBridge::Current();
    EXPECT_NE(dynamic_cast<NullNativeCalls*>(&initial), nullptr);
    // A refused lookup gives a null class, so callers can test the handle.
    EXPECT_TRUE(initial.FindClass("com.example.Bridge").IsNull());
    EXPECT_EQ(initial.CallStatic({}, "Event", {std::string("k")}), NativeValue{});
    EXPECT_TRUE(
        world.HasLine("Native call FindClass(com.example.Bridge) refused: this platform has no Java side"));
    // The class handle passed was empty, so nothing stands before the dot.
    EXPECT_TRUE(world.HasLine("Native call .Event(\"k\") refused"));

    auto& bridge = world.GetEngine().Module<NativeBridge>();
    // The bridge takes ownership and returns a reference of the concrete type, which lets a test
    // go on scripting and reading the recorder.
    RecordingNativeCalls& recording = bridge.SetImplementation(std::make_unique<RecordingNativeCalls>());
    EXPECT_EQ(&NativeBridge::Current(), &recording);
    EXPECT_THROW(bridge.SetImplementation(std::unique_ptr<RecordingNativeCalls>()), ArgumentError);
    // The refused null replacement left the earlier one in place.
    EXPECT_EQ(&NativeBridge::Current(), &recording);
}

// The suffixes keep kinds apart in a log: 10L is a 64-bit integer and 1.5f a float, while 32-bit
// integers and doubles are bare. An object shows as its class name and id, com.x.Y@3, and a null
// object reads the same as an empty value.
TEST(NativeValue, DescribesEachKindForLogs) {
    const std::pair<NativeValue, const char*> cases[] = {
        {NativeValue{}, "null"},
        {std::string("hi"), "\"hi\""},
        {false, "false"},
        {std::int32_t{-1}, "-1"},
        {std::int64_t{10}, "10L"},
        {1.5f, "1.5f"},
        {2.25, "2.25"},
        {std::vector<std::int64_t>{0, 10}, "[0L, 10L]"},
        {NativeObject{3, "com.x.Y"}, "com.x.Y@3"},
        {NativeObject{}, "null"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(DescribeNativeValue(value), text);
    // An argument list is joined by commas without brackets, unlike a vector value.
    EXPECT_EQ(DescribeNativeArgs({std::string("a"), std::int32_t{2}}), "\"a\", 2");
}

}  // namespace
}  // namespace Stage
