/*
 * Keeps one shared listener list per key and holds the untyped part of the bus, which the
 * templates in the header call. Registration and removal edit the list in place, while _Dispatch
 * hands it to _Walk, which compares list versions to notice such edits during a dispatch.
 */
#include "framework/events/Event.h"

#include <string>

#include "engine/core/Errors.h"
#include "framework/log/Log.h"

namespace TrellEngine {
namespace {

void CheckKey(const EventKey& key) {
    if (key.IsNull()) throw Stage::ArgumentError("Event key is null");
}

}  // namespace

// Logged before the attempt, so removals that find nothing show up too.
void Event::RemvoeListener(const EventKey& key, const EventListener& handler) {
    Log::Critical("RemvoeListener key: " + key.ToString());
    _IsListenerCanRemove(key, handler);
}

void Event::_IsListenerCanAdd(const EventKey& key, const EventListener& handler) {
    // Checked before the key, so a null listener is logged and dropped without the key check being
    // reached.
    if (handler.IsNull()) {
        Log::Error("Add Listener Is Null..." + key.ToString());
        return;
    }
    CheckKey(key);
    // The lookup inserts an empty pointer for a new key, which the next line fills.
    std::shared_ptr<EventListenerList>& list = _eventBuffer[key];
    if (!list) list = std::make_shared<EventListenerList>();
    list->Append(handler);
}

void Event::_IsListenerCanRemove(const EventKey& key, const EventListener& handler) {
    if (handler.IsNull()) return;
    CheckKey(key);
    const auto found = _eventBuffer.find(key);
    if (found == _eventBuffer.end()) {
        Log::Warning("The Key Is Non-Exist In Delegate List..." + key.ToString());
        return;
    }
    // An emptied key is deleted only by the next removal attempt on it.
    if (found->second->IsEmpty()) {
        _eventBuffer.erase(found);
        return;
    }
    found->second->RemoveFirst(handler);
}

std::shared_ptr<const EventListenerList> Event::_Dispatch(const EventKey& key) const {
    CheckKey(key);
    const auto found = _eventBuffer.find(key);
    if (found != _eventBuffer.end()) return found->second;
    Log::Warning("This event key is not exist: " + key.ToString());
    // One shared empty list serves every unknown key, so the walk needs no null check and calls
    // nobody.
    static const auto empty = std::make_shared<const EventListenerList>();
    return empty;
}

// The index counts from 0 in registration order; listeners before it have already been called.
void Event::_ThrowCallbackMismatch(const EventKey& key, std::size_t index, const EventListener& listener,
                                   const std::string& dispatched) {
    throw Stage::InvalidCastError("Listener " + std::to_string(index) + " of event key " + key.ToString() +
                                  " takes " + listener.Signature() + " but the dispatch passes " +
                                  dispatched);
}

// Ends the dispatch, so listeners after the one that made the change are not called.
void Event::_ThrowListModified(const EventKey& key) {
    throw Stage::ListModifiedError("Listeners of event key " + key.ToString() +
                                   " were changed during their dispatch");
}

}  // namespace TrellEngine
