/*
 * Looks up the panel on its own object at set-up, so the panel has to be there first.
 */
#include "framework/ui/UiMediator.h"

#include "engine/core/SceneObject.h"
#include "framework/ui/UiPanel.h"

namespace TrellEngine::UI {

void UiMediator::OnSetUp() {
    Panel = Owner().Get<UiPanel>();
}

}  // namespace TrellEngine::UI
