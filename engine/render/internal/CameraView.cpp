/*
 * Takes a camera's placement and lens once and answers two questions from them: which ray passes
 * through a screen point, and whether a world box may be visible. Both projections reduce to a
 * single scale, and a scale of 0 marks a camera that cannot project.
 */
#include "engine/render/internal/CameraView.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Stage {

CameraView CameraView::Of(const Camera& camera) {
    CameraView view;
    const Transform& t = camera.GetTransform();
    view.eye = t.Position();
    view.rotation = t.Rotation();
    view.inverseRotation = view.rotation.Inverse();
    view.orthographic = camera.Orthographic();
    const ViewportRect vp = camera.PixelViewport();
    view.centreX = vp.x + vp.width / 2;
    view.centreY = vp.y + vp.height / 2;
    view.halfWidth = vp.width / 2;
    view.halfHeight = vp.height / 2;
    view.nearClip = camera.NearClip();
    view.farClip = camera.FarClip();
    if (view.orthographic) {
        const float wupp = camera.WorldUnitsPerPixel();
        view.scale = wupp > 0 ? 1.0f / wupp : 0.0f;
    } else {
        const float half = std::tan(camera.FieldOfView() * DegToRad / 2);
        // The field of view is vertical: at 90 degrees the tangent is 1, so a viewport 1080 pixels
        // high gives 540 pixels per unit at depth 1.
        view.scale = half > 0 ? (vp.height / 2) / half : 0.0f;
    }
    return view;
}

Ray CameraView::ScreenRay(Vec2 screen) const {
    if (scale <= 0) return {eye, rotation.Rotate({0, 0, 1})};
    const float x = (screen.x - centreX) / scale, y = (screen.y - centreY) / scale;
    if (orthographic) return {eye + rotation.Rotate({x, y, 0}), rotation.Rotate({0, 0, 1})};
    const Vec3 direction = rotation.Rotate(Normalized({x, y, 1}));
    // Starts the ray on the near plane. For x = 0.75, y = 0 the direction's z is 0.8, so a near
    // clip of 0.3 needs a distance of 0.375.
    return {eye + direction * (nearClip / Normalized({x, y, 1}).z), direction};
}

bool CameraView::MaySee(Vec3 lo, Vec3 hi) const {
    if (scale <= 0) return false;
    // Outside when every corner lies beyond the same plane of the view volume.
    int beyond[6] = {0, 0, 0, 0, 0, 0};
    // The bits of i pick the corner: 5 takes hi.x, lo.y and hi.z.
    for (int i = 0; i < 8; ++i) {
        const Vec3 v = ToView({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
        // Multiplying the limits by depth replaces a division that would fail for corners at or
        // behind the eye.
        const float reach = orthographic ? 1.0f : v.z;
        beyond[0] += v.z < nearClip;
        beyond[1] += v.z > farClip;
        beyond[2] += v.x * scale < -halfWidth * reach;
        beyond[3] += v.x * scale > halfWidth * reach;
        beyond[4] += v.y * scale < -halfHeight * reach;
        beyond[5] += v.y * scale > halfHeight * reach;
    }
    for (int count : beyond)
        if (count == 8) return false;
    return true;
}

}  // namespace Stage
