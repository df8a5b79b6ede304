#pragma once
// SFrameAnimation: a flip-book over the UI images below its object, stepping on the frame clock
// (game time) rather than on timers. Before its first frame it collects every image on its
// object and its descendants, hidden ones included, in depth-first child order; each step hides
// the object's children and shows the object of the next image. Main thread only.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Stage {
class Image;
}

namespace TrellEngine {

class SFrameAnimation : public Stage::Component {
public:
    /// Index into Images of the frame shown.
    int CurFrame = 0;
    /// Seconds between frames.
    float JiangeTime = 0.5f;
    /// The frames, collected before the first frame.
    std::vector<Stage::Ref<Stage::Image>> Images;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void ShowCurrent();

    float _curTime = 0;
};

}  // namespace TrellEngine
