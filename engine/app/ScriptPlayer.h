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

#include "engine/app/PointerTap.h"
#include "engine/app/Script.h"
#include "engine/core/Engine.h"

namespace Stage {

class RenderSystem;

class ScriptPlayer {
public:
    /// Installs the player's systems on `engine`; the render system's pass must already be
    /// installed, so screenshots see the finished frame. Both must outlive the player. A bare
    /// `tap` presses the element named `playArea` when it is active, otherwise the screen's centre.
    ScriptPlayer(Engine& engine, RenderSystem& render, std::vector<ScriptCommand> commands,
                 std::string playArea = "");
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

    Engine& _engine;
    RenderSystem& _render;
    std::vector<ScriptCommand> _commands;
    std::string _playArea;
    std::size_t _next = 0;
    PointerTap _tap;
    std::vector<const ScriptCommand*> _shots;
    Engine::SystemId _inputSystem = 0;
    Engine::SystemId _renderSystem = 0;
};

}  // namespace Stage
