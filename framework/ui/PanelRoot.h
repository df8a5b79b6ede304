#pragma once
// PanelRoot: the root of the panel tree, on the UI canvas. Its set-up creates the three layers,
// in drawing order: "Win" (full screens), "Pop" (pop-ups), "Tips" (tips above everything).

#include "engine/core/EngineScoped.h"
#include "engine/core/Object.h"
#include "framework/ui/UiPanel.h"

namespace TrellEngine::UI {

class WinPanel : public UiPanel {};
class PopPanel : public UiPanel {};
class TipsPanel : public UiPanel {};

class PanelRoot : public UiPanel {
public:
    /// The layers; they live for the whole run once the UI manager has made the root.
    static inline Stage::EngineScoped<Stage::Ref<UiPanel>> WinPanel;
    static inline Stage::EngineScoped<Stage::Ref<UiPanel>> PopPanel;
    static inline Stage::EngineScoped<Stage::Ref<UiPanel>> TipsPanel;

protected:
    void OnSetUp() override;
};

}  // namespace TrellEngine::UI
