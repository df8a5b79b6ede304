#include "bridges/AdManager.h"

#include "bridges/AdListener.h"
#include "bridges/UMManager.h"
#include "engine/core/Application.h"
#include "engine/core/WhileLive.h"
#include "engine/native/NativeBridge.h"
#include "framework/scene/StageExtend.h"

namespace TrellEngine {
namespace {

constexpr const char* kAdClass = "com.trellworks.ad.AdAdapter";
constexpr float kFirstPoll = 1.0f;
constexpr float kPollInterval = 30.0f;

}  // namespace

bool AdManager::OnAndroid() const {
    return Stage::Application::Platform() == Stage::PlatformKind::Android;
}

void AdManager::OnSetUp() {
    StageSingleton<AdManager>::OnSetUp();
    // A duplicate removes itself; it must not take the Java side's listener with it.
    if (_instance.Get() != this) return;
    if (OnAndroid()) {
        Stage::NativeCalls& calls = Stage::NativeBridge::Current();
        _ad = calls.FindClass(kAdClass);
        if (!_ad.IsNull()) {
            _listener = std::make_shared<AdListener>();
            calls.CallStatic(_ad, "SetAdCallBack", {calls.CreateProxy(_listener)});
        }
    }
    StageExtend::InvokeRepeating(&Owner(), kFirstPoll, kPollInterval,
                                 Stage::WhileLive(this, [](AdManager& manager) { manager.Poll(); }));
}

void AdManager::Poll() {
    IsReady(ADType::Insert);
    IsReady(ADType::FullScreenVideo);
    IsReady(ADType::RewardVideo);
}

void AdManager::OnFrame() {
    if (!_listener) return;
    for (int rewards = _listener->TakeRewards(); rewards > 0; --rewards) RunPending();
}

bool AdManager::IsReady(const std::string& key) {
    bool ready = true;
    if (OnAndroid() && !_ad.IsNull()) {
        const Stage::NativeValue answer = Stage::NativeBridge::Current().CallStatic(_ad, "IsReady", {key});
        // A query that gave no boolean cannot promise an ad.
        const bool* value = std::get_if<bool>(&answer);
        ready = value && *value;
    }
    Log::Critical("IsReady: " + key + " -- Value: " + (ready ? "True" : "False"));
    return ready;
}

void AdManager::ShowAd(const std::string& key, std::function<void()> callback) {
    AdCallback = std::move(callback);
    ShowAd(key);
}

void AdManager::ShowAd(const std::string& key) {
    Log::Critical("ShowAd:" + key);
    UMManager::Event(key);
    const Stage::PlatformKind platform = Stage::Application::Platform();
    if (platform == Stage::PlatformKind::IPhonePlayer) return;
    if (platform == Stage::PlatformKind::Android) {
        // The reward waits for the Java side's OnRewarded.
        if (!_ad.IsNull()) Stage::NativeBridge::Current().CallStatic(_ad, "ShowAd", {key});
        return;
    }
    RunPending();
}

void AdManager::CloseBanner() {
    if (OnAndroid() && !_ad.IsNull()) Stage::NativeBridge::Current().CallStatic(_ad, "CloseBanner", {});
}

void AdManager::CloseNative() {
    if (OnAndroid() && !_ad.IsNull()) Stage::NativeBridge::Current().CallStatic(_ad, "CloseNative", {});
}

void AdManager::AdHandler() {
    RunPending();
}

void AdManager::RunPending() {
    if (!AdCallback) return;
    // Take the action out before it runs: an action that shows another ad must not be paid
    // again by that ad. What it stores in the slot meanwhile is dropped when it returns.
    const std::function<void()> action = std::move(AdCallback.Value());
    AdCallback = nullptr;
    try {
        action();
    } catch (...) {
        AdCallback = nullptr;
        throw;
    }
    AdCallback = nullptr;
}

}  // namespace TrellEngine
