#pragma once
// AnalyticsService: the engine's built-in analytics service. Games report named custom events;
// each becomes one record of the back end chosen for the platform (on the desktop a JSON line in
// "Analytics/engine.jsonl" under the persistent-data folder). A record that cannot be kept is
// reported on the console's error channel and dropped.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/analytics/AnalyticsBackend.h"
#include "engine/core/Engine.h"

namespace Stage {

class AnalyticsService : public EngineModule {
public:
    explicit AnalyticsService(Engine& engine);

    /// The running engine's service (made on first use).
    static AnalyticsService& Current();

    /// One custom event named `name`, stamped with the engine's wall clock. Main thread.
    void CustomEvent(const std::string& name);

    /// Replaces the back end (not null); later events go to it.
    void SetBackend(std::unique_ptr<AnalyticsBackend> backend);
    /// Where the desktop back end writes, for whoever wants to read it back.
    const std::filesystem::path& FilePath() const { return _file; }

private:
    Engine& _engine;
    std::filesystem::path _file;
    std::unique_ptr<AnalyticsBackend> _backend;
};

}  // namespace Stage
