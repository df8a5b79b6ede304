#pragma once
// PointerTap: one press at a time through the real pointer path, as a player's finger makes it:
// the down in one frame, the up in the next. Whoever drives the game from outside (a script,
// the bot, the keyboard) presses through it in the Input phase.

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace Stage {

class PointerTap {
public:
    explicit PointerTap(Engine& engine) : _engine(engine) {}

    /// Puts the pointer down at `at` (screen pixels, origin lower left, y up, as cameras give
    /// them); the down reaches the game in this frame when called in the Input phase.
    void Press(Vec2 at);
    /// Lifts a pointer put down in an earlier frame. Call once a frame in the Input phase; true
    /// when it lifted one, so the caller can leave the next press to the next frame.
    bool Release();
    bool Pressing() const { return _pressing; }

private:
    Engine& _engine;
    bool _pressing = false;
    std::int64_t _pressFrame = 0;
    Vec2 _at;
};

}  // namespace Stage
