/*
 * Registers, for each audio component, a function that copies template fields into it through its
 * public setters. A missing field passes the component's current value back in, so its defaults
 * stay defined in the component class alone.
 */
#include "engine/audio/internal/AudioComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace Stage {

void RegisterAudioComponents() {
    ComponentRegistry& registry = ComponentRegistry::Global();
    registry.Register<AudioSource>("AudioSource", [](AudioSource& source, FieldReader& fields) {
        // Tested with Has so that a template without "clip" leaves the source's clip untouched.
        if (fields.Has("clip")) source.SetClip(fields.Asset<AudioClip>("clip"));
        source.SetLoop(fields.Bool("loop", source.Loop()));
        source.SetVolume(fields.Float("volume", source.Volume()));
        source.SetMute(fields.Bool("mute", source.Mute()));
        source.SetPlayOnAwake(fields.Bool("playOnAwake", source.PlayOnAwake()));
    });
    registry.Register<AudioListener>("AudioListener", [](AudioListener& listener, FieldReader& fields) {
        listener.SetVolume(fields.Float("volume", listener.Volume()));
    });
}

}  // namespace Stage
