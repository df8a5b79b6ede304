#pragma once
// UiMediator: a component beside a panel for screens that keep their logic apart from the panel.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace TrellEngine::UI {

class UiPanel;

class UiMediator : public Stage::Component {
public:
    /// The panel on the same object, found at set-up; empty when there is none.
    Stage::Ref<UiPanel> Panel;

protected:
    void OnSetUp() override;
};

}  // namespace TrellEngine::UI
