#pragma once
// AudioListener: the ear of the scene. Its volume scales everything that is heard; one listener
// is used at a time (the first enabled one).

#include "engine/core/Component.h"

namespace Stage {

class AudioListener : public Component {
public:
    float Volume() const { return _volume; }
    /// 0..1 (clamped); applies at once to everything playing.
    void SetVolume(float volume);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _volume = 1.0f;
};

}  // namespace Stage
