/*
 * Finds UI elements by name and works out what a press at their centre would meet. Both Look
 * overloads lay out the canvases first, then LookAt projects the element's centre, raycasts there
 * and compares the front hit with the element's owner. The lookup by name also ranks each
 * candidate to choose one. The other public methods run no layout themselves, so their callers
 * must see to it that positions are current.
 */
#include "engine/ui/ElementProbe.h"

#include <cstddef>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiRect.h"

namespace Stage {
namespace {

std::vector<RaycastResult> HitsAt(Vec2 screen) {
    std::vector<RaycastResult> hits;
    if (const EventSystem* system = EventSystem::Current()) system->RaycastAll(screen, hits);
    return hits;
}

// A hit on a child counts as reaching the element, such as a label inside a button. A null hit is
// within nothing.
bool Within(const SceneObject* hit, const SceneObject& element) {
    return hit && (hit == &element || hit->IsDescendantOf(element));
}

/// How a candidate's own hit ranks, in the event system's order: its place in the hit list at its
/// centre first (uncovered elements come first), then sorting order, canvas order and draw order.
struct Rank {
    // Stays at the maximum when the element is missing from its own hit list, so it loses to any
    // candidate that was hit.
    std::size_t place = std::numeric_limits<std::size_t>::max();
    int sortingOrder = 0;
    std::size_t raycaster = 0;
    int depth = 0;

    bool Above(const Rank& other) const {
        if (place != other.place) return place < other.place;
        if (sortingOrder != other.sortingOrder) return sortingOrder > other.sortingOrder;
        if (raycaster != other.raycaster) return raycaster > other.raycaster;
        return depth > other.depth;
    }
};

// Skips inactive raycasters just as EventSystem::RaycastAll does, so the index agrees with the
// order used there.
std::size_t RaycasterIndex(const GraphicRaycaster* raycaster) {
    std::size_t index = 0;
    for (GraphicRaycaster* r : Engine::Current().FindAll<GraphicRaycaster>()) {
        if (!r->IsActiveAndEnabled()) continue;
        if (r == raycaster) return index;
        ++index;
    }
    return index;
}

ElementLook LookAt(UiRect& rect, Rank* rank) {
    ElementLook look;
    look.element = &rect;
    look.centre = ElementProbe::CentreOnScreen(rect);
    const std::vector<RaycastResult> hits = HitsAt(look.centre);
    if (!hits.empty()) {
        look.topmostHit = hits.front().object.Get();
        // With no hits at all, covered stays false and topmostHit null, so check both before
        // assuming a press would land.
        look.covered = !Within(look.topmostHit, rect.Owner());
    }
    if (rank) {
        for (std::size_t i = 0; i < hits.size(); ++i) {
            // The first hit in the element's subtree sets its rank: a cover, then its label, gives
            // place 1.
            if (!Within(hits[i].object.Get(), rect.Owner())) continue;
            *rank = {i, hits[i].sortingOrder, RaycasterIndex(hits[i].raycaster), hits[i].depth};
            break;
        }
    }
    return look;
}

}  // namespace

std::vector<UiRect*> ElementProbe::FindActive(const std::string& name) {
    std::vector<UiRect*> found;
    for (UiRect* rect : Engine::Current().FindAll<UiRect>())
        if (rect->Owner().Name() == name && rect->Owner().ActiveInHierarchy()) found.push_back(rect);
    return found;
}

Vec2 ElementProbe::CentreOnScreen(const UiRect& rect) {
    const auto corners = rect.WorldCorners();
    const Vec3 centre = (corners[0] + corners[2]) * 0.5f;
    const Canvas* canvas = Canvas::Of(rect.Owner());
    const Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    return camera ? camera->WorldToScreenPoint(centre) : Vec2{centre.x, centre.y};
}

SceneObject* ElementProbe::TopmostAt(Vec2 screen) {
    const std::vector<RaycastResult> hits = HitsAt(screen);
    return hits.empty() ? nullptr : hits.front().object.Get();
}

ElementLook ElementProbe::Look(const std::string& name) {
    Canvas::LayoutAll();
    ElementLook best;
    Rank bestRank;
    for (UiRect* rect : FindActive(name)) {
        Rank rank;
        ElementLook look = LookAt(*rect, &rank);
        // The first candidate is taken whatever its rank; otherwise an element that nothing hits
        // would be reported as not found.
        if (!best.element || rank.Above(bestRank)) {
            best = look;
            bestRank = rank;
        }
    }
    return best;
}

ElementLook ElementProbe::Look(UiRect& rect) {
    Canvas::LayoutAll();
    return LookAt(rect, nullptr);
}

}  // namespace Stage
