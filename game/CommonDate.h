#pragma once
// CommonDate: the shared state of the game, one per process.

#include "game/UserData.h"

namespace Mirel {

class CommonDate {
public:
    /// The profile in use; set once at start-up, then changed in place.
    static inline Mirel::UserData UserData;
    static inline bool GameOver = false;
    static inline bool IsDropTrigger = false;
    static constexpr int SkinMax = 11;
    static constexpr int DoufuMax = 10;
    static inline bool IsWujin = false;
    static inline bool IsWin = false;
};

/// Game event keys. Nothing dispatches under them: taps reach the director by direct calls.
class GameMesg {
public:
    static constexpr const char* GameStart = "GameStart";
    static constexpr const char* Jump = "Jump";
};

}  // namespace Mirel
