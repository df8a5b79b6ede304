#pragma once
// CanvasScaler: decides how many screen pixels one canvas unit covers. Constant pixel size uses a
// fixed factor; scale-with-screen-size compares the screen with a reference resolution and blends
// the width and height ratios in log space, so that a match of 0.5 on a screen twice as wide and
// equally tall gives sqrt(2), not 1.5.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Stage {

enum class UiScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler : public Component {
public:
    UiScaleMode ScaleMode() const { return _mode; }
    void SetScaleMode(UiScaleMode mode) { _mode = mode; }
    /// The factor of constant pixel size mode.
    float ConstantScaleFactor() const { return _constantFactor; }
    void SetConstantScaleFactor(float factor) { _constantFactor = factor > 0 ? factor : _constantFactor; }
    Vec2 ReferenceResolution() const { return _reference; }
    /// Ignores sizes with a zero or negative side (logged): they would divide by zero.
    void SetReferenceResolution(Vec2 resolution);
    ScreenMatchMode MatchMode() const { return _matchMode; }
    void SetMatchMode(ScreenMatchMode mode) { _matchMode = mode; }
    /// 0 matches the width, 1 the height; clamped to 0..1.
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);
    /// Picture pixels per canvas unit for native sizes (pictures are authored at 100 per unit).
    float ReferencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float ppu) {
        _referencePixelsPerUnit = ppu > 0 ? ppu : _referencePixelsPerUnit;
    }

    /// The factor for a screen of `screen` pixels under the current settings.
    float ScaleFactorFor(Vec2 screen) const;
    /// The scale-with-screen-size formula on its own.
    static float ComputeScaleFactor(Vec2 screen, Vec2 reference, ScreenMatchMode mode, float match);

private:
    UiScaleMode _mode = UiScaleMode::ConstantPixelSize;
    float _constantFactor = 1.0f;
    Vec2 _reference{800, 600};
    ScreenMatchMode _matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _match = 0.0f;
    float _referencePixelsPerUnit = 100.0f;
};

}  // namespace Stage
