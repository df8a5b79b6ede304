#include "engine/ui/EventTrigger.h"

namespace Stage {

EventTrigger::Entry& EventTrigger::AddEntry(EventTriggerType type) {
    _entries.push_back({type, {}});
    return _entries.back();
}

void EventTrigger::Run(EventTriggerType type, BaseEventData& data) {
    // Listeners may add entries; index so a reallocation cannot bite.
    for (std::size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i].type == type) {
            const UiEvent<BaseEventData&> callback = _entries[i].callback;
            callback.Invoke(data);
        }
}

}  // namespace Stage
