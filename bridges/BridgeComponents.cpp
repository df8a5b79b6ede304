/*
 * Binds three component types to their names in the engine's global registry; scene data refers to
 * these strings, so renaming a class must leave them unchanged.
 */
#include "bridges/BridgeComponents.h"

#include "bridges/TrellAdManager.h"
#include "bridges/UiInsertPanel.h"
#include "bridges/UiVideoPanel.h"
#include "engine/assets/ComponentRegistry.h"

namespace TrellEngine {

void RegisterBridgeComponents() {
    auto& registry = Stage::ComponentRegistry::Global();
    registry.Register<TrellAdManager>("TrellAdManager");
    registry.Register<UiVideoPanel>("UiVideoPanel");
    registry.Register<UiInsertPanel>("UiInsertPanel");
}

}  // namespace TrellEngine
