#include "engine/ui/internal/UiDriver.h"

#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace Stage {

UiDriver::UiDriver(Engine& engine) : _engine(engine) {
    // The polling facade first, so UI handlers may ask it about this frame.
    Input::Install(engine);
    _input = engine.AddSystem(FramePhase::InputDispatch, [this] { InputStep(); });
    // A render system made before us draws before our own Render-phase step would run: lay out
    // in its pre-render hook then. One made later runs after our step anyway.
    if (RenderSystem* renderer = engine.FindModule<RenderSystem>())
        _hook = renderer->AddPreRenderHook([this] { RenderStep(); });
    else
        _render = engine.AddSystem(FramePhase::Render, [this] { RenderStep(); });
}

UiDriver::~UiDriver() {
    _engine.RemoveSystem(_input);
    if (_render != 0) _engine.RemoveSystem(_render);
    // Modules go newest first, so a render system made before us is still there.
    if (_hook != 0)
        if (RenderSystem* renderer = _engine.FindModule<RenderSystem>()) renderer->RemovePreRenderHook(_hook);
}

std::uint64_t UiDriver::RenderPass() {
    return static_cast<std::uint64_t>(Engine::Current().FrameCount()) * 2 + 1;
}

void UiDriver::InputStep() {
    Canvas::LayoutAll();
    if (EventSystem* system = EventSystem::Current()) system->Tick();
}

void UiDriver::RenderStep() {
    const std::uint64_t pass = RenderPass();
    for (Canvas* canvas : _engine.FindAll<Canvas>())
        if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) canvas->LayoutForPass(pass);
}

}  // namespace Stage
