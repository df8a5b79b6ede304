#include "engine/audio/internal/SoundServerLog.h"

namespace Stage {

// A browser's audio has no sound libraries below SDL that print.
void QuietSoundServerLog() {}

}  // namespace Stage
