/*
 * Adds the event system and its input module to its own object at set-up and renames that object;
 * when the root already has an event system it returns before all three steps.
 */
#include "framework/ui/UiEventSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/UiRoot.h"

namespace TrellEngine::UI {

void UiEventSystem::OnSetUp() {
    UiRoot::uiRoot = Stage::Engine::Current().FindFirst<UiRoot>();
    if (UiRoot* root = UiRoot::uiRoot.Get(); root && root->Owner().GetInDescendants<Stage::EventSystem>(true))
        return;
    EventSystem = Owner().AddComponent<Stage::EventSystem>();
    StandaloneInputModule = Owner().AddComponent<Stage::StandaloneInputModule>();
    Owner().SetName("EventSystem");
}

}  // namespace TrellEngine::UI
