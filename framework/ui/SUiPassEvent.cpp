/*
 * Repeats a pointer down, up or click on the other objects under the pointer. The three handlers
 * differ in the Kind they give to Pass, which raycasts at the event's position, collects the
 * targets and then runs the matching handler on them in hit order. The event data is handed on by
 * reference, so the targets share one object with the original receiver.
 */
#include "framework/ui/SUiPassEvent.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"

namespace TrellEngine::UI {

void SUiPassEvent::OnPointerClick(Stage::PointerEventData& data) {
    Pass(data, Kind::Click);
}
void SUiPassEvent::OnPointerDown(Stage::PointerEventData& data) {
    Pass(data, Kind::Down);
}
void SUiPassEvent::OnPointerUp(Stage::PointerEventData& data) {
    Pass(data, Kind::Up);
}

void SUiPassEvent::Pass(Stage::PointerEventData& data, Kind kind) {
    Stage::EventSystem* system = data.eventSystem ? data.eventSystem : Stage::EventSystem::Current();
    // The flag belongs to one component: with A over B, B may still pass on while A is passing,
    // but a pass that comes back to A ends here.
    if (!system || _passing) return;
    _passing = true;
    std::vector<Stage::RaycastResult> hits;
    system->RaycastAll(data.position, hits);
    const Stage::SceneObject* current = data.pointerCurrentRaycast.object.Get();
    // Targets are gathered before any handler runs, and held as Refs, since a handler can destroy
    // objects further down the list.
    std::vector<Stage::Ref<Stage::SceneObject>> targets;
    for (const Stage::RaycastResult& hit : hits) {
        Stage::SceneObject* object = hit.object.Get();
        if (object && object != current && object != &Owner()) targets.emplace_back(object);
    }
    using namespace Stage;
    for (const Ref<SceneObject>& target : targets) {
        SceneObject* object = target.Get();
        if (!object) continue;  // an earlier handler may have removed it
        switch (kind) {
            case Kind::Down:
                UiEvents::Execute<PointerDownHandler>(object, data, &PointerDownHandler::OnPointerDown);
                break;
            case Kind::Up:
                UiEvents::Execute<PointerUpHandler>(object, data, &PointerUpHandler::OnPointerUp);
                break;
            case Kind::Click:
                // A button treats submit as a press of its own: it gets the click alone, so one
                // tap clicks it once.
                if (!UiEvents::HasHandler<PointerClickHandler>(*object))
                    UiEvents::Execute<SubmitHandler, BaseEventData>(object, data, &SubmitHandler::OnSubmit);
                UiEvents::Execute<PointerClickHandler>(object, data, &PointerClickHandler::OnPointerClick);
                break;
        }
    }
    _passing = false;
}

}  // namespace TrellEngine::UI
