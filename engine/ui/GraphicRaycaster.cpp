/*
 * Walks the objects below a canvas depth first, tests their graphics against a screen point and
 * appends the hits sorted front to back. Raycast fills a Walk with the camera, the view direction
 * and an empty hit list; Visit recurses through the subtree adding to it. The walk's running depth
 * counter stands in for draw order, so a graphic visited later counts as lying in front.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Stage {
namespace {

// One Walk is shared by the whole recursion, so depth keeps rising across siblings and nested
// canvases. The sorting order is instead passed by value to Visit, so a nested canvas's order ends
// with its subtree.
struct Walk {
    Vec2 screen;
    const Camera* camera;
    bool ignoreReversed;
    Vec3 viewForward;
    GraphicRaycaster* raycaster;
    std::vector<RaycastResult> hits;
    int depth = 0;
};

// A negative dot product means the two forward axes are more than 90 degrees apart. A graphic seen
// exactly edge-on gives 0 and still counts as facing the camera.
bool Reversed(const Graphic& graphic, Vec3 viewForward) {
    const Vec3 facing = graphic.GetTransform().Rotation().Rotate({0, 0, 1});
    return facing.Dot(viewForward) < 0;
}

// isRoot exempts the starting object from the nested canvas check, which would otherwise find the
// raycaster doing this walk and return at once.
void Visit(SceneObject& object, int sortingOrder, Walk& walk, bool isRoot) {
    if (!object.ActiveInHierarchy()) return;
    if (!isRoot) {
        // A nested canvas with its own raycaster answers for its subtree.
        if (const Canvas* nested = object.Get<Canvas>(); nested && nested->IsActiveAndEnabled()) {
            if (object.Get<GraphicRaycaster>() != nullptr) return;
            sortingOrder = nested->SortingOrder();
        }
    }
    for (Graphic* graphic : object.GetAll<Graphic>()) {
        if (!graphic->IsActiveAndEnabled()) continue;
        // The number is taken before the target and hit checks, so enabled graphics that are
        // passed over still hold their place in the order.
        const int depth = walk.depth++;
        if (!graphic->RaycastTarget()) continue;
        if (walk.ignoreReversed && Reversed(*graphic, walk.viewForward)) continue;
        if (!graphic->HitTest(walk.screen, walk.camera)) continue;
        RaycastResult hit;
        hit.object = &object;
        hit.graphic = graphic;
        hit.raycaster = walk.raycaster;
        hit.sortingOrder = sortingOrder;
        hit.depth = depth;
        hit.screenPosition = walk.screen;
        // Without a camera, screen pixels double as world coordinates at z 0.
        hit.worldPosition = walk.camera ? walk.camera->ScreenToWorldPoint(walk.screen)
                                        : Vec3{walk.screen.x, walk.screen.y, 0};
        walk.hits.push_back(hit);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Visit(*object.Child(i), sortingOrder, walk, false);
}

}  // namespace

Canvas* GraphicRaycaster::GetCanvas() const {
    return Owner().Get<Canvas>();
}

void GraphicRaycaster::Raycast(Vec2 screen, std::vector<RaycastResult>& out) {
    Canvas* canvas = GetCanvas();
    if (canvas == nullptr || !canvas->IsActiveAndEnabled() || !IsActiveAndEnabled()) return;
    const Camera* camera = canvas->RootCanvas()->EventCamera();
    const Vec3 forward = camera ? camera->GetTransform().Rotation().Rotate({0, 0, 1}) : Vec3{0, 0, 1};
    Walk walk{screen, camera, _ignoreReversed, forward, this, {}, 0};
    Visit(Owner(), canvas->SortingOrder(), walk, true);
    // Sorting order outranks depth: a hit with order 5 and depth 0 comes before one with order 0
    // and depth 9. Only this call's hits are sorted; entries already in out keep their places
    // ahead of them.
    std::stable_sort(walk.hits.begin(), walk.hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
    out.insert(out.end(), walk.hits.begin(), walk.hits.end());
}

}  // namespace Stage
