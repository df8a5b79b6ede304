/*
 * Converts between world space and screen pixels. For an orthographic camera both directions are
 * worked out here as inverses of each other, from the pixel viewport, the units per pixel and the
 * roll; perspective cameras leave it to CameraView. ScreenToWorldPoint and ScreenPointToRay call
 * each other, but only for opposite projections, so they never loop.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/internal/CameraView.h"

namespace Stage {
namespace {

/// The camera's roll in radians; cameras look straight down z, so only z rotation matters.
float Roll(const Camera& camera) {
    return camera.GetTransform().Rotation().ToEuler().z * DegToRad;
}

}  // namespace

ViewportRect Camera::PixelViewport() const {
    // Without an engine a 720 by 1280 screen is assumed, so the conversions still give results.
    const float w = Engine::Exists() ? static_cast<float>(Engine::Current().ScreenWidth()) : 720.0f;
    const float h = Engine::Exists() ? static_cast<float>(Engine::Current().ScreenHeight()) : 1280.0f;
    return {_viewport.x * w, _viewport.y * h, _viewport.width * w, _viewport.height * h};
}

float Camera::WorldUnitsPerPixel() const {
    const ViewportRect vp = PixelViewport();
    // Size 5 in a viewport 1280 pixels high gives 10 / 1280, about 0.0078 units a pixel. A
    // viewport without height gives 0, which must be checked before dividing by it.
    return vp.height > 0 ? 2.0f * _orthographicSize / vp.height : 0.0f;
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    if (!_orthographic) {
        const CameraView view = CameraView::Of(*this);
        return view.ViewToScreen(view.ToView(world));
    }
    const ViewportRect vp = PixelViewport();
    const float wupp = WorldUnitsPerPixel();
    if (wupp <= 0) return {vp.x + vp.width / 2, vp.y + vp.height / 2};
    const Vec3 d = world - GetTransform().Position();
    // The offset is turned against the roll: with the camera rolled 90 degrees, a point one unit
    // to its right in the world lands one unit below the viewport's centre.
    const float a = -Roll(*this), c = std::cos(a), s = std::sin(a);
    return {vp.x + vp.width / 2 + (d.x * c - d.y * s) / wupp,
            vp.y + vp.height / 2 + (d.x * s + d.y * c) / wupp};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    if (!_orthographic) return ScreenPointToRay(screen).origin;
    const ViewportRect vp = PixelViewport();
    const float wupp = WorldUnitsPerPixel();
    const Vec3 eye = GetTransform().Position();
    const float lx = (screen.x - vp.x - vp.width / 2) * wupp, ly = (screen.y - vp.y - vp.height / 2) * wupp;
    const float a = Roll(*this), c = std::cos(a), s = std::sin(a);
    return {eye.x + lx * c - ly * s, eye.y + lx * s + ly * c, eye.z};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    if (_orthographic) return {ScreenToWorldPoint(screen), GetTransform().Rotation().Rotate({0, 0, 1})};
    return CameraView::Of(*this).ScreenRay(screen);
}

Camera* Camera::Main() {
    if (!Engine::Exists()) return nullptr;
    Camera* first = nullptr;
    for (Camera* camera : Engine::Current().FindAll<Camera>()) {
        if (!camera->Enabled()) continue;
        if (camera->Owner().Name() == "Main Camera") return camera;
        if (!first) first = camera;
    }
    return first;
}

}  // namespace Stage
