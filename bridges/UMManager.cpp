/*
 * Fans each named event out in a fixed order: a log line, the engine's analytics service,
 * GameAnalytics, then the Java class held in UM. The overloads differ only in what they log and in
 * the arguments of the Java call, which JavaReachable gates. AdEvent builds on the plain Event and
 * adds a typed ad record for the keys AdShownFor knows.
 */
#include "bridges/UMManager.h"

#include <optional>
#include <utility>

#include "bridges/ADType.h"
#include "bridges/GameAnalytics.h"
#include "engine/analytics/AnalyticsService.h"
#include "engine/core/Application.h"
#include "engine/native/NativeBridge.h"
#include "framework/log/Log.h"

namespace TrellEngine {
namespace {

constexpr const char* kUmClass = "com.trellworks.um.UMManager";
constexpr const char* kAdSdkName = "admob";

// placement is a bare pointer that owns nothing; the string literals given below outlive every
// use.
struct AdShown {
    GameAnalytics::AdType type;
    const char* placement;
};

// The two video placements are spelt this way on the dashboard; keep them.
std::optional<AdShown> AdShownFor(const std::string& key) {
    if (key == ADType::Banner) return AdShown{GameAnalytics::AdType::Banner, "Banner"};
    if (key == ADType::Insert) return AdShown{GameAnalytics::AdType::Interstitial, "Insert"};
    if (key == ADType::FullScreenVideo) return AdShown{GameAnalytics::AdType::Video, "FullScreenVedio"};
    if (key == ADType::RewardVideo) return AdShown{GameAnalytics::AdType::RewardedVideo, "RewardVedio"};
    return std::nullopt;
}

}  // namespace

void UMManager::Init() {
    if (Stage::Application::Platform() == Stage::PlatformKind::Android)
        UM = Stage::NativeBridge::Current().FindClass(kUmClass);
    GameAnalytics::Current().Initialize();
}

bool UMManager::JavaReachable() {
    // The null test keeps CallStatic from running on an empty class, as before Init.
    return Stage::Application::Platform() == Stage::PlatformKind::Android && !UM.IsNull();
}

void UMManager::ReportToServices(const std::string& key) {
    Stage::AnalyticsService::Current().CustomEvent(key);
    GameAnalytics::Current().DesignEvent(key);
}

void UMManager::Event(const std::string& key) {
    Log::Critical("UM Event key:" + key);
    ReportToServices(key);
    if (JavaReachable()) Stage::NativeBridge::Current().CallStatic(UM, "Event", {key});
}

void UMManager::Event(const std::string& key, const std::string& str) {
    Log::Critical("UM Event key:" + key + " -- str:" + str);
    ReportToServices(key);
    if (JavaReachable()) Stage::NativeBridge::Current().CallStatic(UM, "Event", {key, str});
}

void UMManager::Event(const std::string& key, const std::map<std::string, std::string>& dict) {
    // Unlike the text overload, the values are left out of the log line.
    Log::Critical("UM Event key:" + key);
    ReportToServices(key);
    if (!JavaReachable()) return;
    Stage::NativeCalls& calls = Stage::NativeBridge::Current();
    const Stage::NativeObject map = calls.NewObject("java.util.HashMap", {});
    // One bridge call per entry, in key order; an empty dict still sends an empty HashMap.
    for (const auto& [name, value] : dict) calls.Call(map, "put", {name, value});
    calls.CallStatic(UM, "Event", {key, map});
}

void UMManager::AdEvent(const std::string& key) {
    // Runs before the empty check, so a key such as ADType::Banner yields both a design event and
    // a Show record.
    Event(key);
    if (key.empty()) return;
    if (const std::optional<AdShown> shown = AdShownFor(key))
        GameAnalytics::Current().AdEvent(GameAnalytics::AdAction::Show, shown->type, kAdSdkName,
                                         shown->placement);
}

}  // namespace TrellEngine
