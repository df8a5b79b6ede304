/*
 * Keeps the selected object, orders raycast hits and runs one frame of UI input. Tick applies the
 * first selection, then hands the frame's raw input to the input module on the same object.
 * Selection changes go out through UiEvents::Execute, with a flag that blocks nested changes.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/SpriteRaycaster.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/internal/UiDriver.h"

namespace Stage {

EventSystem* EventSystem::Current() {
    EventSystem* best = nullptr;
    for (EventSystem* system : Engine::Current().FindAll<EventSystem>())
        if (system->IsActiveAndEnabled() && (best == nullptr || system->_enableOrder > best->_enableOrder))
            best = system;
    return best;
}

void EventSystem::OnSetUp() {
    Engine::Current().Module<UiDriver>();
}

// Takes a new number on each enable, so switching an older system off and on makes it the current
// one.
void EventSystem::OnEnable() {
    _enableOrder = Engine::Current().Module<UiDriver>().NextOrder();
}

StandaloneInputModule* EventSystem::InputModule() const {
    auto* module = Owner().Get<StandaloneInputModule>();
    return module && module->IsActiveAndEnabled() ? module : nullptr;
}

void EventSystem::SetSelectedObject(SceneObject* object) {
    if (_selecting) return;
    // A destroyed target is treated as null, which clears the selection.
    if (!IsLive(object)) object = nullptr;
    if (object == _selected.Get()) return;
    _selecting = true;
    BaseEventData data(this);
    SceneObject* old = _selected.Get();
    // Cleared before the deselect handlers run, so they see nothing selected, while the select
    // handlers below already see the new object.
    _selected = nullptr;
    if (old) UiEvents::Execute<DeselectHandler>(old, data, &DeselectHandler::OnDeselect);
    _selected = object;
    if (object) UiEvents::Execute<SelectHandler>(object, data, &SelectHandler::OnSelect);
    _selecting = false;
}

void EventSystem::RaycastAll(Vec2 screen, std::vector<RaycastResult>& out) const {
    // Raycasters come in hierarchy order: among equal sorting orders a later canvas draws later,
    // so its hits come first.
    struct Ranked {
        RaycastResult hit;
        std::size_t raycaster;
    };
    std::vector<Ranked> ranked;
    std::vector<RaycastResult> hits;
    std::size_t index = 0;
    for (GraphicRaycaster* raycaster : Engine::Current().FindAll<GraphicRaycaster>()) {
        if (!raycaster->IsActiveAndEnabled()) continue;
        hits.clear();
        raycaster->Raycast(screen, hits);
        for (const RaycastResult& hit : hits) ranked.push_back({hit, index});
        ++index;
    }
    // With equal sorting orders, a hit of depth 1 on raycaster 1 comes before one of depth 9 on
    // raycaster 0, since depth counts only within one raycaster. Full ties keep the order the
    // raycaster gave.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.hit.sortingOrder != b.hit.sortingOrder) return a.hit.sortingOrder > b.hit.sortingOrder;
        if (a.raycaster != b.raycaster) return a.raycaster > b.raycaster;
        return a.hit.depth > b.hit.depth;
    });
    // Appends without clearing, so the caller should pass an empty list if the front entry is to
    // be the topmost hit.
    for (const Ranked& r : ranked) out.push_back(r.hit);
    // World sprites lie below every canvas.
    for (SpriteRaycaster* raycaster : Engine::Current().FindAll<SpriteRaycaster>())
        if (raycaster->IsActiveAndEnabled()) raycaster->Raycast(screen, out);
}

bool EventSystem::IsPointerOverObject(int pointerId) const {
    const StandaloneInputModule* module = InputModule();
    return module != nullptr && module->IsPointerOverObject(pointerId);
}

void EventSystem::Tick() {
    if (!_firstSelectionDone) {
        // Set even when there is no first object, so one assigned after the first tick is not
        // selected here.
        _firstSelectionDone = true;
        if (SceneObject* first = _firstSelected.Get()) SetSelectedObject(first);
    }
    StandaloneInputModule* module = InputModule();
    // The first selection above still happens without an active module; just the input handling is
    // skipped.
    if (module == nullptr) return;
    module->Process(*this, Engine::Current().Input().ThisFrame());
}

}  // namespace Stage
