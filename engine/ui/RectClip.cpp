/*
 * Works out the world-space rectangle that clips an object by intersecting the bounds of the
 * active RectClips on its chain of parents. No result means nothing clips the object, while a
 * result of zero size means nothing of it is left to show.
 */
#include "engine/ui/RectClip.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace Stage {

// Gives the upright box around the corners, so a turned rectangle clips to more than its own area:
// 10 × 10 turned by 45 degrees gives about 14.1 × 14.1. Without a UiRect the box has zero size.
WorldRect RectClip::WorldBounds() const {
    const auto* rect = dynamic_cast<const UiRect*>(&GetTransform());
    if (rect == nullptr) {
        const Vec3 p = GetTransform().Position();
        return {p.x, p.y, 0, 0};
    }
    const auto corners = rect->WorldCorners();
    float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (const Vec3& c : corners) {
        x0 = std::min(x0, c.x);
        y0 = std::min(y0, c.y);
        x1 = std::max(x1, c.x);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

std::optional<WorldRect> RectClip::ClipFor(const SceneObject& object, bool includeSelf) {
    std::optional<WorldRect> result;
    for (const SceneObject* o = includeSelf ? &object : object.Parent(); o != nullptr; o = o->Parent()) {
        const RectClip* clip = o->Get<RectClip>();
        if (clip == nullptr || !clip->IsActiveAndEnabled()) continue;
        const WorldRect b = clip->WorldBounds();
        if (!result) {
            result = b;
            continue;
        }
        const float x0 = std::max(result->x, b.x), y0 = std::max(result->y, b.y);
        const float x1 = std::min(result->x + result->width, b.x + b.width);
        const float y1 = std::min(result->y + result->height, b.y + b.height);
        // Rectangles that do not meet give a negative extent, clamped to 0: spans 0..10 and 20..30
        // give x0 = 20, x1 = 10 and width 0. Further clips cannot widen it again.
        result = WorldRect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    return result;
}

}  // namespace Stage
