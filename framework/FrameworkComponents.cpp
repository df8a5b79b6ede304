#include "framework/FrameworkComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/effects/EffectComponents.h"
#include "framework/localisation/LocalisationComponents.h"
#include "framework/ui/FrameworkUiComponents.h"
#include "framework/velt/StageDispatcher.h"

namespace TrellEngine {

void RegisterFrameworkComponents() {
    RegisterEffectComponents();
    RegisterLocalisationComponents();
    UI::RegisterFrameworkUiComponents();
    Stage::ComponentRegistry::Global().Register<VeltEngine::StageDispatcher>("StageDispatcher");
}

}  // namespace TrellEngine
