#pragma once
// PanelWarmer: loads screens' templates, and the pictures they name, before the screens first
// open, so the frame that opens one only instantiates it. It loads for a few milliseconds a
// frame, only after frames that left time to spare (a menu waiting for a tap), and keeps what it
// loaded for the engine's life, so unloading what nobody holds does not undo it. With assets from
// bundles it does nothing: bundles load and unload with the panels that use them.

#include <chrono>
#include <cstddef>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Engine.h"

namespace TrellEngine::UI {

class PanelWarmer : public Stage::EngineModule {
public:
    /// A frame whose work took longer than this leaves the next one alone.
    static constexpr double IdleFrameSeconds = 0.004;
    /// Loading a frame stops once it has taken this long (after at least one asset).
    static constexpr std::chrono::milliseconds StepBudget{3};

    explicit PanelWarmer(Stage::Engine& engine);
    ~PanelWarmer() override;
    PanelWarmer(const PanelWarmer&) = delete;
    PanelWarmer& operator=(const PanelWarmer&) = delete;

    /// Queues the panel templates at these resource paths (as NewChildPanel is given them).
    void Warm(const std::vector<std::string>& resPaths);
    /// Nothing is left to load.
    bool Done() const { return _templates.empty() && _pictures.empty(); }
    /// Assets loaded ahead so far.
    std::size_t Loaded() const { return _kept.size(); }

    /// Loads one asset now, whatever the last frame took.
    void Step();

private:
    void QueuePictures(const Stage::Asset& panel);
    /// Seconds the last frame worked, less its wait for the display.
    double LastFrameBusy() const;

    Stage::Engine& _engine;
    Stage::Engine::SystemId _system;
    std::deque<std::string> _templates;
    std::deque<std::string> _pictures;
    std::vector<Stage::AssetPtr> _kept;
    std::set<std::string> _seen;  // every path queued, so each loads once
};

}  // namespace TrellEngine::UI
