/*
 * Registers itself as the current root, then sets up the camera, canvas and event system refs.
 * When a UiCamera is already below it, the UiCanvas is looked up there as well; otherwise both are
 * created.
 */
#include "framework/ui/UiRoot.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "framework/scene/StageExtend.h"
#include "framework/ui/UiCamera.h"
#include "framework/ui/UiCanvas.h"
#include "framework/ui/UiEventSystem.h"

namespace TrellEngine::UI {

void UiRoot::OnSetUp() {
    uiRoot = this;
    if (auto* found = Owner().GetInDescendants<TrellEngine::UI::UiCamera>(true)) {
        UiCamera = found;
        UiCanvas = Owner().GetInDescendants<TrellEngine::UI::UiCanvas>(true);
    } else {
        // The camera first: the canvas's set-up takes it.
        UiCamera = StageExtend::AddChildComponent<TrellEngine::UI::UiCamera>(&Owner());
        UiCanvas = StageExtend::AddChildComponent<TrellEngine::UI::UiCanvas>(&Owner());
    }
    // Searched engine-wide, not just below this root, so a UiEventSystem elsewhere is shared.
    UiEventSystem* events = Stage::Engine::Current().FindFirst<UiEventSystem>();
    if (!events) events = StageExtend::AddChildComponent<UiEventSystem>(&Owner());
    UIEventSystem = events;
}

void UiRoot::OnEnable() {
    uiRoot = this;
}

void UiRoot::OnDisable() {
    // Another root may have taken over meanwhile; its registration is kept.
    if (uiRoot.Get() == this) uiRoot = nullptr;
}

}  // namespace TrellEngine::UI
