#pragma once
// SBangScreenAdaptive: moves one UI element out of the way of a notch on very tall screens (down)
// or very wide ones (right), by 96 screen pixels in design units, once before its first frame.

#include <cstdint>

#include "engine/core/Component.h"

namespace TrellEngine::UI {

class SBangScreenAdaptive : public Stage::Component {
public:
    /// The shift in design units, computed before the first frame.
    float Offset = 0;
    /// The aspect-ratio threshold; 1.8 from the first frame on, whatever the template held.
    float Odd = 0;
    std::int32_t FixOffset = 0;

protected:
    void OnFirstFrame() override;
};

}  // namespace TrellEngine::UI
