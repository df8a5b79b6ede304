#pragma once
// Renderable: the base of every component that draws (sprites, world text, UI graphics).
// Each frame the render system asks the renderables a camera sees for their meshes, sorted by
// their sort key, and draws them in that order.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawMesh.h"

namespace Stage {

class Camera;

/// Where a renderable falls in the drawing order of a camera. Lower draws first; equal keys keep
/// hierarchy order.
struct SortKey {
    int sortingOrder = 0;
};

/// What a renderable may read while it builds its meshes.
struct DrawContext {
    const Camera& camera;
    float worldUnitsPerPixel;  // how large one screen pixel is in world units for this camera
};

/// The world scale pictures and glyphs are rasterised for: the resting scale, so a tween or a clip
/// that scales an object reuses its rasters as a GPU scales a texture. An axis resting at zero (a
/// thing that grows in from nothing) takes the scale it shows.
inline Vec3 RasterScale(const Transform& transform) {
    Vec3 rest = transform.RestLossyScale();
    if (rest.x == 0 || rest.y == 0 || rest.z == 0) {
        const Vec3 shown = transform.LossyScale();
        if (rest.x == 0) rest.x = shown.x;
        if (rest.y == 0) rest.y = shown.y;
        if (rest.z == 0) rest.z = shown.z;
    }
    return rest;
}

class Renderable : public Component {
public:
    /// Appends this frame's meshes in world space. Called only while active and enabled and when
    /// the camera's culling mask includes the object's layer. Must not change the scene graph.
    virtual void CollectDraws(const DrawContext& context, std::vector<DrawMesh>& out) = 0;
    virtual SortKey DrawOrder() const { return {}; }
    /// A world rectangle holding all this frame's meshes would cover, when that is known without
    /// building them; false when it is not (never skipped then). A camera skips what lies wholly
    /// outside its view before building it: off-screen things cost nothing but stay in the scene.
    virtual bool CullBounds(WorldRect& bounds) const {
        (void)bounds;
        return false;
    }
};

/// The world rectangle around four corners.
inline WorldRect BoundsOf(const Vec3 (&corners)[4]) {
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec3& p : corners) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace Stage
