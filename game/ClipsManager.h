#pragma once
// ClipsManager: the game's sound clips, loaded once at start-up and shared by every game part.

#include <memory>

namespace Stage {
class AudioClip;
}

namespace Mirel {

class ClipsManager {
public:
    using Clip = std::shared_ptr<Stage::AudioClip>;

    static inline Clip BtnClip;
    static inline Clip GameStartClip;
    static inline Clip JumpClip;
    static inline Clip Doufu1Clip;
    static inline Clip Doufu2Clip;
    static inline Clip HitClip;
    static inline Clip LandClip;
    static inline Clip WinClip;
    static inline Clip CoinClip;
    static inline Clip PanicClip;

    /// Fills the table; a clip missing from the store leaves its field empty (plays nothing).
    static void Init();
};

}  // namespace Mirel
