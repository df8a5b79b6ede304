/*
 * Plays a list of timed commands from two engine systems. InputStep walks the list with the cursor
 * _next, running what is due: it quits, starts a tap through Press, or queues a screenshot in
 * _shots. RenderStep then writes the queued screenshots and empties the queue. A tap that was
 * really pressed ends the step, which holds back the commands after it.
 */
#include "app/ScriptPlayer.h"

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/ElementProbe.h"
#include "engine/ui/UiRect.h"

namespace Lumbra {
namespace {

// Game time adds up frame deltas; this keeps "1.0" from missing its frame by a rounding error.
constexpr double kTimeSlack = 1e-6;

std::string Where(const ScriptCommand& command) {
    return "script: line " + std::to_string(command.line) + ": ";
}

}  // namespace

ScriptPlayer::ScriptPlayer(Stage::Engine& engine, Stage::RenderSystem& render,
                           std::vector<ScriptCommand> commands)
    : _engine(engine), _render(render), _commands(std::move(commands)), _tap(engine) {
    _inputSystem = _engine.AddSystem(Stage::FramePhase::Input, [this] { InputStep(); });
    _renderSystem = _engine.AddSystem(Stage::FramePhase::Render, [this] { RenderStep(); });
}

ScriptPlayer::~ScriptPlayer() {
    // Both systems capture this, so they must be gone before the members are.
    _engine.RemoveSystem(_inputSystem);
    _engine.RemoveSystem(_renderSystem);
}

void ScriptPlayer::InputStep() {
    if (_tap.Release()) return;  // the click lands this frame; the next command sees what it did
    // Several due commands can run in one frame. A tap pressed in frame 10 is released in frame
    // 11, so the next command runs in frame 12 at the earliest.
    while (_next < _commands.size() && _commands[_next].time <= _engine.GameTime() + kTimeSlack) {
        // The cursor moves before the command runs, so a skipped tap isn't tried again.
        const ScriptCommand& command = _commands[_next++];
        switch (command.action) {
            case ScriptAction::Quit:
                _engine.Quit();
                return;
            case ScriptAction::Screenshot:
                // Points into _commands, which must not change after construction.
                _shots.push_back(&command);
                break;
            case ScriptAction::Tap:
                if (Press(command)) return;
                break;
        }
    }
}

bool ScriptPlayer::Press(const ScriptCommand& command) {
    const std::string name = command.argument.empty() ? kPlayArea : command.argument;
    const Stage::ElementLook look = Stage::ElementProbe::Look(name);
    Stage::Vec2 at = look.centre;
    if (!look.element) {
        if (!command.argument.empty()) {
            Stage::Console::Warning(Where(command) + "no active element is named '" + name +
                                    "'; tap skipped");
            return false;
        }
        // Only a bare tap gets here, when the play area isn't active: on a 1280 by 720 screen it
        // presses (640, 360). A play area that is active but covered is skipped like a named
        // element.
        at = {_engine.ScreenWidth() * 0.5f, _engine.ScreenHeight() * 0.5f};
    } else if (look.covered) {
        Stage::Console::Warning(Where(command) + "'" + name + "' is covered at its centre by '" +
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
        Stage::Console::Error(Where(*shot) + "no screenshot: " + error);
    }
    // Failed screenshots are dropped too, not retried; Finished() waits for this list to be empty.
    _shots.clear();
}

}  // namespace Lumbra
