/*
 * Two engine systems work through the commands in file order, sharing _next and _shots: the input
 * step starts the commands that are due, and the render step saves the screenshots queued before
 * it. A tap ends its input step, and the next step only lifts it, so the command after a tap runs
 * two frames after the press at the earliest.
 */
#include "engine/app/ScriptPlayer.h"

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/ElementProbe.h"
#include "engine/ui/UiRect.h"

namespace Stage {
namespace {

// Game time adds up frame deltas; this keeps "1.0" from missing its frame by a rounding error.
constexpr double kTimeSlack = 1e-6;

std::string Where(const ScriptCommand& command) {
    return "script: line " + std::to_string(command.line) + ": ";
}

}  // namespace

ScriptPlayer::ScriptPlayer(Engine& engine, RenderSystem& render, std::vector<ScriptCommand> commands,
                           std::string playArea)
    : _engine(engine),
      _render(render),
      _commands(std::move(commands)),
      _playArea(std::move(playArea)),
      _tap(engine) {
    _inputSystem = _engine.AddSystem(FramePhase::Input, [this] { InputStep(); });
    _renderSystem = _engine.AddSystem(FramePhase::Render, [this] { RenderStep(); });
}

ScriptPlayer::~ScriptPlayer() {
    // Both systems hold a pointer to this player, so they must be gone before it is.
    _engine.RemoveSystem(_inputSystem);
    _engine.RemoveSystem(_renderSystem);
}

void ScriptPlayer::InputStep() {
    if (_tap.Release()) return;  // the click lands this frame; the next command sees what it did
    while (_next < _commands.size() && _commands[_next].time <= _engine.GameTime() + kTimeSlack) {
        const ScriptCommand& command = _commands[_next++];
        switch (command.action) {
            case ScriptAction::Quit:
                _engine.Quit();
                return;
            case ScriptAction::Screenshot:
                // The pointer stays valid until the render step because _commands is not changed
                // after construction.
                _shots.push_back(&command);
                break;
            case ScriptAction::Tap:
                // A skipped tap returns false and costs no frame: the next due command runs in
                // this same step.
                if (Press(command)) return;
                break;
        }
    }
}

bool ScriptPlayer::Press(const ScriptCommand& command) {
    const std::string name = command.argument.empty() ? _playArea : command.argument;
    const ElementLook look = name.empty() ? ElementLook{} : ElementProbe::Look(name);
    Vec2 at = look.centre;
    // Only a tap that names its element is skipped when none is found. A bare tap falls back to
    // the centre, (640, 360) on a 1280 by 720 screen, but is still skipped when the play area is
    // found and covered.
    if (!look.element) {
        if (!command.argument.empty()) {
            Console::Warning(Where(command) + "no active element is named '" + name + "'; tap skipped");
            return false;
        }
        at = {_engine.ScreenWidth() * 0.5f, _engine.ScreenHeight() * 0.5f};
    } else if (look.covered) {
        Console::Warning(Where(command) + "'" + name + "' is covered at its centre by '" +
                         look.topmostHit->Name() + "'; tap skipped");
        return false;
    }
    _tap.Press(at);
    return true;
}

void ScriptPlayer::RenderStep() {
    for (const ScriptCommand* shot : _shots) {
        std::string error;
        if (_render.SaveScreenshot(shot->argument, error)) continue;
        Console::Error(Where(*shot) + "no screenshot: " + error);
    }
    // Failed shots are dropped as well, so each is tried once.
    _shots.clear();
}

}  // namespace Stage
