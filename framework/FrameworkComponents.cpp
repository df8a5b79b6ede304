/*
 * One entry point that calls the registration function of each framework area in turn; a new area
 * is hooked in by adding its function here.
 */
#include "framework/FrameworkComponents.h"

#include "framework/ai/AiComponents.h"
#include "framework/effects/EffectComponents.h"
#include "framework/localisation/LocalisationComponents.h"
#include "framework/ui/FrameworkUiComponents.h"
#include "framework/velt/VeltComponents.h"

namespace TrellEngine {

void RegisterFrameworkComponents() {
    RegisterEffectComponents();
    RegisterLocalisationComponents();
    UI::RegisterFrameworkUiComponents();
    AI::RegisterAiComponents();
    VeltEngine::RegisterVeltComponents();
}

}  // namespace TrellEngine
