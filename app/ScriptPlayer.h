#pragma once
// ScriptPlayer: plays a --script through the real input path. An input-phase system runs each
// command once game time reaches it: a tap is a pointer down at the element's centre and the up
// in the next frame, exactly what a player's press produces; a screenshot is taken after that
// frame is drawn; quit ends the run normally. A tap that cannot reach its element (no active
// element of that name, or another element on top at its centre) is a warning and is skipped;
// the script goes on. Commands wait while a tap is still pressed, so each one sees what the
// previous tap caused.

#include <cstddef>
#include <string>
#include <vector>

#include "app/PointerTap.h"
#include "app/Script.h"
#include "engine/core/Engine.h"

namespace Stage {
class RenderSystem;
}

namespace Lumbra {

class ScriptPlayer {
public:
    /// The element a bare `tap` presses, when it is active; otherwise the screen's centre.
    static constexpr const char* kPlayArea = "Obj_Operate";

    /// Installs the player's systems on `engine`; the render system's pass must already be
    /// installed, so screenshots see the finished frame. Both must outlive the player.
    ScriptPlayer(Stage::Engine& engine, Stage::RenderSystem& render, std::vector<ScriptCommand> commands);
    ~ScriptPlayer();
    ScriptPlayer(const ScriptPlayer&) = delete;
    ScriptPlayer& operator=(const ScriptPlayer&) = delete;

    /// Every command has run.
    bool Finished() const { return _next >= _commands.size() && !_tap.Pressing() && _shots.empty(); }

private:
    void InputStep();
    void RenderStep();
    /// Presses for a tap; false when the tap was skipped.
    bool Press(const ScriptCommand& command);

    Stage::Engine& _engine;
    Stage::RenderSystem& _render;
    std::vector<ScriptCommand> _commands;
    std::size_t _next = 0;
    PointerTap _tap;
    std::vector<const ScriptCommand*> _shots;
    Stage::Engine::SystemId _inputSystem = 0;
    Stage::Engine::SystemId _renderSystem = 0;
};

}  // namespace Lumbra
