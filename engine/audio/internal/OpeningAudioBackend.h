#pragma once
// OpeningAudioBackend: the back end of an output that is still opening on a worker thread. A sound
// card takes a tenth of a second or more to open (ALSA reads its whole configuration; a machine
// without a card searches every plugin first), which would hold up the first frames. Meanwhile
// clips asked to be prepared and voices started are kept; the first frame after the output is
// open starts the voices still wanted, at their volumes, and from then on one kept clip is
// prepared a frame (a clip played before its turn is prepared as it starts). Queries that
// need the output itself (its driver, its format) wait for it. Main thread only, like every back
// end; only `open` runs on the worker, and the back end it made is destroyed on the main thread.

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/internal/AudioBackend.h"

namespace Stage {

/// What the worker brings back: the opened back end, or null with the reason.
struct AudioOpenAttempt {
    std::unique_ptr<AudioBackend> backend;
    std::string error;
};

/// `open` runs at once on a worker thread. `finish` runs on the main thread when the attempt is
/// taken over (it logs, falls back, and returns the back end to use from then on: never null).
std::unique_ptr<AudioBackend> MakeOpeningAudioBackend(
    std::function<AudioOpenAttempt()> open,
    std::function<std::unique_ptr<AudioBackend>(AudioOpenAttempt)> finish);

}  // namespace Stage
