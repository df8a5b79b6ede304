/*
 * Registers VideoPlayer with a reader for its "loop" and "volume" fields, which passes the
 * player's current values as defaults.
 */
#include "engine/video/internal/VideoComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/video/VideoPlayer.h"

namespace Stage {

void RegisterVideoComponents() {
    ComponentRegistry::Global().Register<VideoPlayer>(
        "VideoPlayer", [](VideoPlayer& player, FieldReader& fields) {
            player.SetLooping(fields.Bool("loop", player.IsLooping()));
            // The setter clamps, so 1.5 becomes 1.
            player.SetVolume(fields.Float("volume", player.Volume()));
        });
}

}  // namespace Stage
