#pragma once
// UiDriver: the engine module that runs the UI each frame: in the input dispatch phase it lays
// out every root canvas and then lets the current event system process the frame's input; before
// the cameras draw it lays the canvases out again, so changes made during the frame show at once.
// Made on first use by canvases and event systems (engine.Module<UiDriver>()).

#include <cstdint>

#include "engine/core/Engine.h"

namespace Stage {

class UiDriver : public EngineModule {
public:
    explicit UiDriver(Engine& engine);
    ~UiDriver() override;

    /// The id of this frame's drawing pass (canvases lay out once per pass).
    static std::uint64_t RenderPass();
    /// A fresh number each call: event systems use it to know which was enabled last.
    std::uint64_t NextOrder() { return ++_order; }

private:
    void InputStep();
    void RenderStep();

    Engine& _engine;
    Engine::SystemId _input = 0;
    Engine::SystemId _render = 0;
    std::uint64_t _hook = 0;  // the render system's pre-render hook, when we use one
    std::uint64_t _order = 0;
};

}  // namespace Stage
