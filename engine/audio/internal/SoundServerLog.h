#pragma once
// The sound system's own logging below SDL.

namespace Stage {

/// Silences what the machine's sound libraries print while SDL searches for a device (ALSA
/// writes every failed step to stderr); SDL's own error says why a device did not open.
void QuietSoundServerLog();

}  // namespace Stage
