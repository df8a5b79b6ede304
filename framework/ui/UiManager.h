#pragma once
// UiManager: the UI's manager singleton. Its creation builds the UI root (camera, canvas, event
// system) at world (0, 1000, 0) under its own object and puts the panel root on the canvas.
// SetSize turns the design size into FixedSize, the size every screen takes on the actual screen.

#include "engine/core/EngineScoped.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/singleton/StageSingleton.h"

namespace TrellEngine::UI {

class UiRoot;
class UiPanel;

class UiManager : public StageSingleton<UiManager> {
public:
    /// The UI root this manager made.
    Stage::Ref<TrellEngine::UI::UiRoot> UiRoot;
    /// The root panel, on the UI canvas.
    static inline Stage::EngineScoped<Stage::Ref<UiPanel>> PanelRoot;
    /// The design size last given to SetSize; (0, 0) until then.
    static inline Stage::EngineScoped<Stage::Vec2> _size{0, 0};
    /// The adapted size every panel's rectangle gets at its set-up; (0, 0) until SetSize.
    static inline Stage::EngineScoped<Stage::Vec2> FixedSize{0, 0};

    /// Does nothing: reaching it through Instance() is what creates the manager.
    void Init() {}
    /// Stores the design size, makes it the canvas's reference resolution (unless (0, 0)) and
    /// adapts to the screen (logged at the critical level).
    static void SetSize(Stage::Vec2 size);

protected:
    void OnSetUp() override;

private:
    static void ScreenAdaptive();
};

}  // namespace TrellEngine::UI
