#pragma once
// The process-wide event bus behind a static facade that also remembers which owner registered
// which listener, so that an owner drops all of its listeners with one call when it is destroyed.
// Main thread only.

#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "framework/events/Event.h"

namespace TrellEngine {

class EventControl {
public:
    /// One registration made through the facade, with the listener exactly as passed (maybe null).
    struct EventInfo {
        EventKey key;
        EventListener handler;
    };
    /// Owners are compared by identity; the caller passes itself.
    using Owner = const void*;
    using InfoDict = std::unordered_map<Owner, std::vector<EventInfo>>;

    /// The global bus, created on first use and never replaced.
    static Event& Instance();
    static const InfoDict& EventInfoDict();

    /// Adds to the global bus, then records (owner, key, listener), also for a null listener that
    /// the bus refused. A null owner raises ArgumentError before anything is added. An owner that
    /// is an engine object is watched: once it is destroyed its listeners are no longer called,
    /// whether or not it removed them.
    template <class O, class... Args>
    requires EventArity<Args...>
    static void AddListener(const O* obj, const EventKey& key, Stage::Delegate<Args...> handler) {
        _CheckOwner(obj);
        EventListener listener(std::move(handler));
        if constexpr (std::is_base_of_v<Stage::Object, O>) listener.WatchOwner(*obj);
        Instance().AddListener(key, listener);
        AddDict(obj, key, std::move(listener));
    }
    template <class... Args>
    requires EventArity<Args...>
    static void AddListener(std::nullptr_t, const EventKey& /*key*/, Stage::Delegate<Args...> /*handler*/) {
        _CheckOwner(nullptr);
    }

    /// Removes from the global bus; the owner's records are not touched.
    template <class... Args>
    requires TypedEventCallback<Args...>
    static void RemvoeListener(Owner /*obj*/, const EventKey& key, Stage::Delegate<Args...> handler) {
        Instance().RemvoeListener(key, std::move(handler));
    }

    /// Removes every listener the owner registered, in registration order, through the logging
    /// any-type removal. The owner's records are dropped afterwards: owners are addresses, and a
    /// later object at the same address must not inherit them.
    static void RemvoeListener(Owner obj);

    /// Forward to the global bus; the owner is not used and may be null.
    static void Dispatch(Owner /*obj*/, const EventKey& key, EventArgs& args) {
        Instance().Dispatch(key, args);
    }
    static void Dispatch(Owner /*obj*/, const EventKey& key, EventArgs&& args) {
        Instance().Dispatch(key, args);
    }
    template <class... Args>
    requires TypedEventArgs<Args...>
    static void Dispatch(Owner /*obj*/, const EventKey& key, Args... args) {
        Instance().Dispatch<Args...>(key, std::forward<Args>(args)...);
    }

private:
    static void AddDict(Owner obj, const EventKey& key, EventListener handler);
    static void _CheckOwner(Owner obj);
};

}  // namespace TrellEngine
