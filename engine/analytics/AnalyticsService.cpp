/*
 * Stamps custom events with the engine's wall clock and passes them to a replaceable back end. The
 * file path is worked out once, at construction, from the persistent-data folder.
 */
#include "engine/analytics/AnalyticsService.h"

#include "engine/core/Console.h"
#include "engine/core/Errors.h"

namespace Stage {
namespace {

// An empty result is meaningful: MakeAnalyticsBackend answers it with the back end that drops
// records.
std::filesystem::path EventFile(const Engine& engine) {
    if (engine.PersistentDataPath().empty()) return {};
    return engine.PersistentDataPath() / "Analytics" / "engine.jsonl";
}

}  // namespace

// _file is declared before _backend, so it is already set when the back end is built from it; the
// declarations must keep that order.
AnalyticsService::AnalyticsService(Engine& engine)
    : _engine(engine), _file(EventFile(engine)), _backend(MakeAnalyticsBackend(engine.Platform(), _file)) {}

AnalyticsService& AnalyticsService::Current() {
    return Engine::Current().Module<AnalyticsService>();
}

void AnalyticsService::CustomEvent(const std::string& name) {
    AnalyticsRecord record{"custom", {{"name", name}}, _engine.WallClock().Now()};
    std::string error;
    if (!_backend->Write(record, error))
        Console::Error("Analytics: custom event " + name + " was not recorded: " + error);
}

void AnalyticsService::SetBackend(std::unique_ptr<AnalyticsBackend> backend) {
    // Checked before the assignment, so a refused call leaves the old back end working and
    // CustomEvent can use _backend without a null test.
    if (!backend) throw ArgumentError("AnalyticsService needs a back end, got none");
    _backend = std::move(backend);
}

}  // namespace Stage
