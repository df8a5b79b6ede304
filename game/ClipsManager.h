#pragma once
// ClipsManager: the game's sound clips, loaded once at start-up and shared by every game part.

#include <memory>

#include "engine/core/EngineScoped.h"

namespace Stage {
class AudioClip;
}

namespace Mirel {

class ClipsManager {
public:
    using Clip = std::shared_ptr<Stage::AudioClip>;

    static inline Stage::EngineScoped<Clip> BtnClip;
    static inline Stage::EngineScoped<Clip> GameStartClip;
    static inline Stage::EngineScoped<Clip> JumpClip;
    static inline Stage::EngineScoped<Clip> Doufu1Clip;
    static inline Stage::EngineScoped<Clip> Doufu2Clip;
    static inline Stage::EngineScoped<Clip> HitClip;
    static inline Stage::EngineScoped<Clip> LandClip;
    static inline Stage::EngineScoped<Clip> WinClip;
    static inline Stage::EngineScoped<Clip> CoinClip;
    static inline Stage::EngineScoped<Clip> PanicClip;

    /// Fills the table; a clip missing from the store leaves its field empty (plays nothing).
    static void Init();
};

}  // namespace Mirel
