#pragma once
// Ease: the easing curves tweens use to shape their progress. Each maps a normalised time in
// [0, 1] to a progress that is 0 at 0 and 1 at 1 (back and elastic overshoot in between).
// Plain functions of float; no state, no dependencies.

#include <string_view>

namespace Stage {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// Every curve, in declaration order (for tables and tools).
inline constexpr Ease kAllEases[] = {
    Ease::Linear,      Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad,    Ease::InCubic,  Ease::OutCubic,
    Ease::InOutCubic,  Ease::InQuart,   Ease::OutQuart,   Ease::InOutQuart,   Ease::InQuint,  Ease::OutQuint,
    Ease::InOutQuint,  Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,   Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,   Ease::OutBack,
    Ease::InOutBack,   Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

/// The eased progress at `t`; `t` is clamped to [0, 1], so the endpoints are exact.
float EaseValue(Ease ease, float t);

/// "OutCirc", "InOutBack", ... (used in logs and test names).
std::string_view EaseName(Ease ease);

}  // namespace Stage
