#include "app/StartScene.h"

#include "engine/core/Console.h"

namespace Lumbra {

StartScene::StartScene(Stage::Engine& engine) : _engine(engine), _failuresBefore(engine.FailedSceneLoads()) {
    if (!engine.LoadScene(kName)) {
        _failed = true;
        engine.Quit();
        return;
    }
    // The scene is built at the end of the first frame; the next frame's input phase knows.
    _watch = engine.AddSystem(Stage::FramePhase::Input, [this] {
        if (++_frames != 2 || _engine.FailedSceneLoads() == _failuresBefore) return;
        Stage::Console::Error("The start scene could not be loaded: nothing to run");
        _failed = true;
        _engine.Quit();
    });
}

StartScene::~StartScene() {
    if (_watch) _engine.RemoveSystem(_watch);
}

}  // namespace Lumbra
