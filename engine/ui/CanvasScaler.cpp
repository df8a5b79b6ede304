/*
 * Turns a screen size into the canvas scale factor. ScaleFactorFor either returns the constant
 * factor or passes the stored settings to the static ComputeScaleFactor, which keeps no state and
 * therefore checks sizes and match again for direct callers.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Console.h"

namespace Stage {

void CanvasScaler::SetReferenceResolution(Vec2 resolution) {
    if (resolution.x <= 0 || resolution.y <= 0) {
        Console::Warning("CanvasScaler: reference resolution needs two positive sides; kept as it was");
        return;
    }
    _reference = resolution;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    _match = std::clamp(match, 0.0f, 1.0f);
}

float CanvasScaler::ComputeScaleFactor(Vec2 screen, Vec2 reference, ScreenMatchMode mode, float match) {
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
    const float sx = screen.x / reference.x;
    const float sy = screen.y / reference.y;
    switch (mode) {
        // A 1600 by 900 screen against 800 by 600 has ratios 2 and 1.5: Expand takes 1.5, Shrink
        // 2.
        case ScreenMatchMode::Expand:
            return std::min(sx, sy);
        case ScreenMatchMode::Shrink:
            return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending in log space treats doubling and halving alike.
    const float t = std::clamp(match, 0.0f, 1.0f);
    // Ratios 2 and 1 with t 0.25 give 0.75 + 0, and exp2(0.75) is about 1.68.
    const float blended = std::log2(sx) * (1 - t) + std::log2(sy) * t;
    return std::exp2(blended);
}

float CanvasScaler::ScaleFactorFor(Vec2 screen) const {
    if (_mode == UiScaleMode::ConstantPixelSize) return _constantFactor;
    return ComputeScaleFactor(screen, _reference, _matchMode, _match);
}

}  // namespace Stage
