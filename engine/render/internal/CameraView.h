#pragma once
// CameraView: one camera's placement and projection, fixed for a frame. View space has the
// camera at the origin looking along +z, x right, y up; screen points are pixels of the engine's
// screen with the origin at the lower left.

#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace Stage {

class Camera;

struct CameraView {
    Vec3 eye;
    Quat rotation;
    Quat inverseRotation;
    bool orthographic = true;
    float scale = 1;  // orthographic: pixels per world unit; perspective: pixels at depth 1
    float centreX = 0, centreY = 0;
    float halfWidth = 0, halfHeight = 0;  // the viewport's half size in pixels
    float nearClip = 0.3f, farClip = 1000.0f;

    static CameraView Of(const Camera& camera);

    Vec3 ToView(Vec3 world) const { return inverseRotation.Rotate(world - eye); }
    /// A view-space point on the screen; perspective points need z > 0.
    Vec2 ViewToScreen(Vec3 v) const {
        const float s = orthographic ? scale : scale / v.z;
        return {centreX + v.x * s, centreY + v.y * s};
    }
    Ray ScreenRay(Vec2 screen) const;
    /// Whether any part of the world box between these corners may show in the viewport.
    bool MaySee(Vec3 worldMin, Vec3 worldMax) const;
};

}  // namespace Stage
