#pragma once
// Heard: the resource path of every clip a play starts with on an engine's audio system, in
// order: what the player hears, taken from the audio layer.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/internal/AudioSystem.h"
#include "engine/core/Engine.h"

namespace Mirel::Testing {

class Heard {
public:
    explicit Heard(Stage::Engine& engine) : _audio(engine.Module<Stage::AudioSystem>()) {
        _audio.SetStartObserver([this](const std::shared_ptr<Stage::AudioClip>& clip, bool) {
            clips.push_back(clip->ResourcePath());
        });
    }
    ~Heard() { _audio.SetStartObserver({}); }
    Heard(const Heard&) = delete;
    Heard& operator=(const Heard&) = delete;

    /// What was heard since the last call.
    std::vector<std::string> Take() { return std::exchange(clips, {}); }

    std::vector<std::string> clips;

private:
    Stage::AudioSystem& _audio;
};

}  // namespace Mirel::Testing
