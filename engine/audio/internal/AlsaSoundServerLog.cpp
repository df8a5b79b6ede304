/*
 * Silences the ALSA library's error reports by installing a process-wide handler that does
 * nothing.
 */
#include <alsa/asoundlib.h>

#include "engine/audio/internal/SoundServerLog.h"

namespace Stage {
namespace {

void Quiet(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void QuietSoundServerLog() {
    snd_lib_error_set_handler(Quiet);
}

}  // namespace Stage
