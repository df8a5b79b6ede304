/*
 * Turns each event into a record and passes it to a replaceable back end. The public methods only
 * fill in the name and fields; all of them end in Record, which adds the time and logs a failed
 * write, so callers never see an error.
 */
#include "bridges/GameAnalytics.h"

#include "engine/core/Errors.h"
#include "framework/log/Log.h"

namespace TrellEngine {
namespace {

std::filesystem::path EventFile(const Stage::Engine& engine) {
    if (engine.PersistentDataPath().empty()) return {};
    return engine.PersistentDataPath() / "Analytics" / "gameanalytics.jsonl";
}

}  // namespace

// The back end is made from _file, so _file must stay declared before _backend: members are
// initialised in declaration order.
GameAnalytics::GameAnalytics(Stage::Engine& engine)
    : _engine(engine),
      _file(EventFile(engine)),
      _backend(Stage::MakeAnalyticsBackend(engine.Platform(), _file)) {}

GameAnalytics& GameAnalytics::Current() {
    return Stage::Engine::Current().Module<GameAnalytics>();
}

void GameAnalytics::Initialize() {
    if (_initialized) return;
    // Set before the record is written, so a failed session start is logged but not tried again by
    // a later call.
    _initialized = true;
    Record({"session_start", {}, {}});
}

void GameAnalytics::DesignEvent(const std::string& eventId) {
    Record({"design", {{"eventId", eventId}}, {}});
}

void GameAnalytics::AdEvent(AdAction action, AdType type, const std::string& adSdkName,
                            const std::string& placement) {
    Record({"ad",
            {{"action", ToText(action)},
             {"adType", ToText(type)},
             {"adSdkName", adSdkName},
             {"placement", placement}},
            {}});
}

void GameAnalytics::SetBackend(std::unique_ptr<Stage::AnalyticsBackend> backend) {
    // Record uses the back end without a null check, so null is refused here and the old one stays
    // in place.
    if (!backend) throw Stage::ArgumentError("GameAnalytics needs a back end, got none");
    _backend = std::move(backend);
}

const char* GameAnalytics::ToText(AdAction) {
    return "show";
}

const char* GameAnalytics::ToText(AdType type) {
    switch (type) {
        case AdType::Banner:
            return "banner";
        case AdType::Interstitial:
            return "interstitial";
        case AdType::Video:
            return "video";
        case AdType::RewardedVideo:
            return "rewarded_video";
    }
    return "unknown";
}

void GameAnalytics::Record(Stage::AnalyticsRecord record) {
    // Stamped here for every kind of event, replacing any time the caller had put in.
    record.time = _engine.WallClock().Now();
    std::string error;
    if (!_backend->Write(record, error))
        Log::Error("GameAnalytics: " + record.event + " event was not recorded: " + error);
}

}  // namespace TrellEngine
