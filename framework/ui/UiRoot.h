#pragma once
// UiRoot: the root of the UI, far from the game world: it creates the UI camera and the UI canvas
// below itself (unless a camera is already there) and an event system when the loaded scenes
// have none. uiRoot follows the enabled root.

#include "engine/core/Component.h"
#include "engine/core/EngineScoped.h"
#include "engine/core/Object.h"

namespace TrellEngine::UI {

class UiCamera;
class UiCanvas;
class UiEventSystem;

class UiRoot : public Stage::Component {
public:
    /// The current root: set at set-up and when enabled, cleared when disabled.
    static inline Stage::EngineScoped<Stage::Ref<UiRoot>> uiRoot;

    Stage::Ref<TrellEngine::UI::UiCamera> UiCamera;
    Stage::Ref<TrellEngine::UI::UiCanvas> UiCanvas;
    Stage::Ref<TrellEngine::UI::UiEventSystem> UIEventSystem;

protected:
    void OnSetUp() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace TrellEngine::UI
