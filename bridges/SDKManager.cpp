#include "bridges/SDKManager.h"

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/native/NativeBridge.h"
#include "engine/platform/Platform.h"

namespace TrellEngine {
namespace {

constexpr const char* kSdkClass = "com.trellworks.sdk.SdkManager";

bool OnAndroid() {
    return Stage::Application::Platform() == Stage::PlatformKind::Android;
}

}  // namespace

void SDKManager::OnSetUp() {
    StageSingleton<SDKManager>::OnSetUp();
    if (!OnAndroid()) return;
    Stage::NativeCalls& calls = Stage::NativeBridge::Current();
    _sdk = calls.FindClass(kSdkClass);
    // The Java side learns which scene object to talk back to.
    const Stage::NativeValue instance = calls.CallStatic(_sdk, "GetInstance", {Owner().Name()});
    if (const auto* object = std::get_if<Stage::NativeObject>(&instance)) _instance = *object;
}

void SDKManager::Vibrate(std::int32_t time) {
    if (!IsVibrate) return;
    Log::Critical("Vibrate:" + std::to_string(time));
    // 10 ms on, the same fixed pattern on every device.
    if (!OnAndroid()) return Stage::Platform::Vibrate(10);
    // After 0 ms, 10 ms on; -1: do not repeat.
    const std::vector<std::int64_t> pattern{0, 10};
    Stage::NativeBridge::Current().Call(_instance, "SetVibrator", {pattern, std::int32_t{-1}});
}

bool SDKManager::IsChinese() const {
    return Stage::Application::Language() == Stage::SystemLanguage::Chinese;
}

}  // namespace TrellEngine
