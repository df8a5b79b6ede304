#pragma once
// StartScene: loads the start scene and watches it being built. A start scene that is not in the
// store or cannot be built (a damaged file) leaves nothing to run: the run ends at once and says
// so, instead of showing a black window and exiting as if all went well.

#include "engine/core/Engine.h"

namespace Lumbra {

class StartScene {
public:
    static constexpr const char* kName = "start";

    /// Asks for the scene and installs an Input-phase watch on `engine`, which must outlive this.
    explicit StartScene(Stage::Engine& engine);
    ~StartScene();
    StartScene(const StartScene&) = delete;
    StartScene& operator=(const StartScene&) = delete;

    /// True once it is known that the scene did not come: the engine was asked to quit.
    bool Failed() const { return _failed; }

private:
    Stage::Engine& _engine;
    Stage::Engine::SystemId _watch = 0;
    int _failuresBefore = 0;
    int _frames = 0;
    bool _failed = false;
};

}  // namespace Lumbra
