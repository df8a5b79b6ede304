#pragma once
// EffectAnimation: a flip-book over the children of its object. It shows one child at a time,
// stepping every `Jiange` seconds on a repeating scheduled call of its own, and either stops on
// the last child or starts again at the first. It plays whenever it is enabled and goes back to
// the first child whenever it is disabled or destroyed. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/ScheduledCall.h"

namespace TrellEngine {

class EffectAnimation : public Stage::Component {
public:
    enum class AnimationType { Once = 0, Loop = 1 };

    /// Seconds between frames.
    float Jiange = 0.1f;
    AnimationType animationType = AnimationType::Loop;
    /// Index of the child shown.
    int CurFrame = 0;

    /// Back to the first child, then a step every `Jiange` seconds, the first one `Jiange`
    /// seconds from now. A run already going is replaced.
    void Play();
    /// Hides every child, shows child 0 and sets CurFrame to 0. Logs an error on an object
    /// without children.
    void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTearDown() override;

private:
    void Step();
    void Stop();

    Stage::ScheduledCall _steps;
};

}  // namespace TrellEngine
