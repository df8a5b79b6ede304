/*
 * Drives Android's own Java classes through the engine's native-call interface, to open a store
 * page and to look for an installed app. Both jobs start from the player's current activity, which
 * either starts an intent or yields the package manager. Replies come back as variants, and one
 * that holds no object becomes an empty handle instead of throwing.
 */
#include "bridges/AndroidStore.h"

#include "engine/core/Application.h"
#include "engine/native/NativeBridge.h"
#include "framework/log/Log.h"

namespace TrellEngine {
namespace {

Stage::NativeObject AsObject(const Stage::NativeValue& value) {
    if (const auto* object = std::get_if<Stage::NativeObject>(&value)) return *object;
    return {};
}

Stage::NativeObject CurrentActivity(Stage::NativeCalls& calls) {
    return AsObject(calls.GetStatic(calls.FindClass(AndroidStore::PlayerClass), "currentActivity"));
}

}  // namespace

bool AndroidStore::OnPhone() {
    const Stage::PlatformKind platform = Stage::Application::Platform();
    return platform == Stage::PlatformKind::Android || platform == Stage::PlatformKind::IPhonePlayer;
}

// The intent has to be complete before startActivity hands it over. setPackage ties it to the one
// store app; without it Android may pick any app that handles such links. Nothing here tests the
// platform, so the caller must already be on a phone.
void AndroidStore::RateToOther(const std::string& appPkg, const std::string& marketPkg) {
    Log::Debug(" --------- RateToOther --------- ");
    Stage::NativeCalls& calls = Stage::NativeBridge::Current();
    const Stage::NativeObject intent = calls.NewObject("android.content.Intent", {});
    const Stage::NativeClass intentClass = calls.FindClass("android.content.Intent");
    calls.Call(intent, "setAction", {calls.GetStatic(intentClass, "ACTION_VIEW")});
    const Stage::NativeClass uri = calls.FindClass("android.net.Uri");
    calls.Call(intent, "setData", {calls.CallStatic(uri, "parse", {std::string(LinkPrefix) + appPkg})});
    calls.Call(intent, "setPackage", {marketPkg});
    calls.Call(CurrentActivity(calls), "startActivity", {intent});
}

bool AndroidStore::IsAppInstall(const std::string& pkg) {
    if (!OnPhone()) return false;
    Stage::NativeCalls& calls = Stage::NativeBridge::Current();
    const Stage::NativeObject manager = AsObject(calls.Call(CurrentActivity(calls), "getPackageManager", {}));
    const Stage::NativeObject list = AsObject(calls.Call(manager, "getInstalledPackages", {std::int32_t{0}}));
    const Stage::NativeValue size = calls.Call(list, "size", {});
    // A reply that is no int counts as an empty list, so the answer is then false.
    const std::int32_t count = std::holds_alternative<std::int32_t>(size) ? std::get<std::int32_t>(size) : 0;
    for (std::int32_t i = 0; i < count; ++i) {
        const Stage::NativeObject info = AsObject(calls.Call(list, "get", {i}));
        const Stage::NativeValue name = calls.Get(info, "packageName");
        // The match is exact and case-sensitive. Each entry costs two native calls, so the walk
        // ends at the first hit.
        if (const auto* text = std::get_if<std::string>(&name); text && *text == pkg) return true;
    }
    return false;
}

}  // namespace TrellEngine
