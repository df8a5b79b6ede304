#pragma once
// CommonDate: the shared state of the game, one per process.

#include "engine/core/EngineScoped.h"
#include "game/UserData.h"

namespace Mirel {

class CommonDate {
public:
    /// The profile in use; set once at start-up, then changed in place.
    static inline Stage::EngineScoped<Mirel::UserData> UserData;
    static inline Stage::EngineScoped<bool> GameOver{false};
    static inline Stage::EngineScoped<bool> IsDropTrigger{false};
    static constexpr int SkinMax = 11;
    static constexpr int DoufuMax = 10;
    static inline Stage::EngineScoped<bool> IsWujin{false};
    static inline Stage::EngineScoped<bool> IsWin{false};
};

/// Game event keys. Nothing dispatches under them: taps reach the director by direct calls.
class GameMesg {
public:
    static constexpr const char* GameStart = "GameStart";
    static constexpr const char* Jump = "Jump";
};

}  // namespace Mirel
