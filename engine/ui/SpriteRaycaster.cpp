/*
 * Turns a screen point into world space through the camera on its own object, then tests that
 * point against every sprite. Hits are collected first, sorted topmost first, and only then
 * appended to the caller's list. Without an active, enabled camera nothing is appended.
 */
#include "engine/ui/SpriteRaycaster.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/render/Sprite.h"

namespace Stage {

void SpriteRaycaster::Raycast(Vec2 screen, std::vector<RaycastResult>& out) const {
    const Camera* camera = Owner().Get<Camera>();
    if (!camera || !camera->IsActiveAndEnabled()) return;
    const Vec3 world = camera->ScreenToWorldPoint(screen);
    struct Hit {
        Sprite* sprite;
        std::size_t order;  // hierarchy order: later ones draw later, above equal sorting orders
    };
    std::vector<Hit> hits;
    std::size_t order = 0;
    for (Sprite* sprite : Engine::Current().FindAll<Sprite>()) {
        ++order;
        const SceneObject& object = sprite->Owner();
        if (!sprite->IsActiveAndEnabled() || !sprite->GetPicture() ||
            object.Layer() == Layers::IgnoreRaycast ||
            (camera->CullingMask() & Layers::Mask(object.Layer())) == 0)
            continue;
        // In the sprite's local space a turned or scaled sprite still needs just an axis-aligned
        // test. Size (2, 4) with pivot (0.5, 0) gives x from -1 to 1 and y from 0 to 4, edges
        // included.
        const Vec3 local = sprite->GetTransform().WorldToLocal().TransformPoint(world);
        const Vec2 size = sprite->Size(), pivot = sprite->Pivot();
        const float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
        if (local.x >= x0 && local.x <= x0 + size.x && local.y >= y0 && local.y <= y0 + size.y)
            hits.push_back({sprite, order});
    }
    // Both keys sort descending: sorting orders 5, 5, 2 at places 1, 3, 2 come out as places 3, 1,
    // 2.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.sprite->SortingOrder() != b.sprite->SortingOrder())
            return a.sprite->SortingOrder() > b.sprite->SortingOrder();
        return a.order > b.order;
    });
    for (const Hit& hit : hits) {
        RaycastResult result;
        result.object = &hit.sprite->Owner();
        result.sortingOrder = hit.sprite->SortingOrder();
        result.screenPosition = screen;
        result.worldPosition = world;
        out.push_back(result);
    }
}

}  // namespace Stage
