#include "framework/FrameworkComponents.h"

#include "framework/effects/EffectComponents.h"
#include "framework/localisation/LocalisationComponents.h"

namespace TrellEngine {

void RegisterFrameworkComponents() {
    RegisterEffectComponents();
    RegisterLocalisationComponents();
}

}  // namespace TrellEngine
