#pragma once
// GameAnalytics: our client of the GameAnalytics service. It keeps design events (an id) and ad
// events (action, ad type, ad network, placement) as records of the platform's analytics back end;
// on the desktop they are JSON lines in "Analytics/gameanalytics.jsonl" under the persistent-data
// folder, so what would be sent can be read back. Events before Initialize are kept as well.
// Records that cannot be kept are reported as errors in the log. Main thread.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/analytics/AnalyticsBackend.h"
#include "engine/core/Engine.h"

namespace TrellEngine {

class GameAnalytics : public Stage::EngineModule {
public:
    enum class AdAction { Show };
    enum class AdType { Banner, Interstitial, Video, RewardedVideo };

    explicit GameAnalytics(Stage::Engine& engine);

    /// The running engine's client (made on first use).
    static GameAnalytics& Current();

    /// Starts the session: records its start once; later calls do nothing.
    void Initialize();
    bool IsInitialized() const { return _initialized; }

    void DesignEvent(const std::string& eventId);
    void AdEvent(AdAction action, AdType type, const std::string& adSdkName, const std::string& placement);

    /// Replaces the back end (not null).
    void SetBackend(std::unique_ptr<Stage::AnalyticsBackend> backend);
    const std::filesystem::path& FilePath() const { return _file; }

    /// "show"; "banner", "interstitial", "video", "rewarded_video".
    static const char* ToText(AdAction action);
    static const char* ToText(AdType type);

private:
    void Record(Stage::AnalyticsRecord record);

    Stage::Engine& _engine;
    std::filesystem::path _file;
    std::unique_ptr<Stage::AnalyticsBackend> _backend;
    bool _initialized = false;
};

}  // namespace TrellEngine
