#include "framework/events/EventControl.h"

#include <optional>

#include "engine/core/EngineScoped.h"
#include "engine/core/Errors.h"

namespace TrellEngine {
namespace {

struct EventControlState {
    std::optional<Event> instance{std::in_place};
    EventControl::InfoDict infoDict;
};

// The bus belongs to the running engine: a new engine starts with no keys and no owners. The
// Event object is remade in place, so a reference to it stays valid.
EventControlState& State() {
    static EventControlState state;
    static const bool scoped = (Stage::detail::AddEngineScopedReset([] {
                                    state.instance.emplace();
                                    state.infoDict.clear();
                                }),
                                true);
    (void)scoped;
    return state;
}

}  // namespace

Event& EventControl::Instance() {
    return *State().instance;
}

const EventControl::InfoDict& EventControl::EventInfoDict() {
    return State().infoDict;
}

void EventControl::RemvoeListener(Owner obj) {
    _CheckOwner(obj);
    InfoDict& dict = State().infoDict;
    const auto found = dict.find(obj);
    if (found == dict.end()) return;
    for (const EventInfo& info : found->second) Instance().RemvoeListener(info.key, info.handler);
    dict.erase(found);
}

void EventControl::AddDict(Owner obj, const EventKey& key, EventListener handler) {
    State().infoDict[obj].push_back(EventInfo{key, std::move(handler)});
}

void EventControl::_CheckOwner(Owner obj) {
    if (obj == nullptr) throw Stage::ArgumentError("Event owner is null");
}

}  // namespace TrellEngine
