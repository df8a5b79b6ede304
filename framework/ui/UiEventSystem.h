#pragma once
// UiEventSystem: owns the engine's input event system and its standalone pointer-and-keyboard
// input module; its object is renamed "EventSystem". A root that already holds an event system
// gets none from here.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"

namespace TrellEngine::UI {

class UiEventSystem : public Stage::Component {
public:
    /// Both empty when the root already had an event system.
    Stage::Ref<Stage::EventSystem> EventSystem;
    Stage::Ref<Stage::StandaloneInputModule> StandaloneInputModule;

protected:
    void OnSetUp() override;
};

}  // namespace TrellEngine::UI
