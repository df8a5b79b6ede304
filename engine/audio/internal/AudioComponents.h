#pragma once
// Lets templates name the audio components: "AudioSource" (fields "clip" as a resource path,
// "loop", "volume", "mute", "playOnAwake") and "AudioListener" ("volume").

namespace Stage {

void RegisterAudioComponents();

}  // namespace Stage
