/*
 * Reads the selection through the event's system, giving null when that system is not live.
 */
#include "engine/ui/EventData.h"

#include "engine/ui/EventSystem.h"

namespace Stage {

SceneObject* BaseEventData::SelectedObject() const {
    return IsLive(eventSystem) ? eventSystem->SelectedObject() : nullptr;
}

}  // namespace Stage
