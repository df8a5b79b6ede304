#include "game/GameComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/GameStart.h"

namespace Mirel {

void RegisterGameComponents() {
    auto& registry = Stage::ComponentRegistry::Global();
    registry.Register<GameStart>("GameStart");
}

}  // namespace Mirel
