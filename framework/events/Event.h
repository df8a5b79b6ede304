#pragma once
// The event bus: listeners registered under keys, called in registration order by a dispatch under
// their key. One process-wide bus sits behind EventControl; an Event can also serve as a private bus.
// Main thread only. Depends on the engine's delegates and errors and on the framework log.
//
// The typed operations are templates, so there is no abstract interface over them: a virtual
// function cannot be generic on the argument types.

#include <any>
#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/events/EventKey.h"
#include "framework/events/EventListener.h"
#include "framework/events/EventListenerList.h"

namespace TrellEngine {

/// The argument array of the argument-array form: one untyped value per argument.
using EventArgs = std::vector<std::any>;

/// Listener signatures the bus takes: none to four arguments (the argument-array handler included).
template <class... Args>
concept EventArity = sizeof...(Args) <= 4;

/// The typed signatures, which exclude the argument-array handler: it is removed by the any-type form.
template <class... Args>
concept TypedEventCallback =
    EventArity<Args...> && !std::same_as<Stage::Delegate<Args...>, Stage::Delegate<EventArgs&>>;

/// Argument lists of the typed dispatch; an argument array goes to the argument-array form.
template <class... Args>
concept TypedEventArgs = EventArity<Args...> &&
    !(sizeof...(Args) == 1 && (std::same_as<std::remove_cvref_t<Args>, EventArgs> && ...));

/// The type a dispatched argument travels as: a text, whatever its C++ spelling (a literal, a C
/// string, a view), is the engine's text type std::string; everything else is itself.
template <class T>
using EventValue = std::conditional_t<std::is_convertible_v<const T&, std::string_view> &&
                                          !std::is_same_v<std::remove_cvref_t<T>, std::nullptr_t>,
                                      std::string, T>;

class Event {
public:
    using EventArgs = TrellEngine::EventArgs;
    /// The argument-array callback. Every listener of one dispatch receives the same array object.
    using EventHandler = Stage::Delegate<EventArgs&>;
    using Buffer = std::unordered_map<EventKey, std::shared_ptr<EventListenerList>, EventKey::Hash>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Appends the listener under the key (duplicates allowed). A null listener is logged and
    /// dropped; a null key raises ArgumentError.
    template <class... Args>
    requires EventArity<Args...>
    void AddListener(const EventKey& key, Stage::Delegate<Args...> handler) {
        _IsListenerCanAdd(key, EventListener(std::move(handler)));
    }

    /// Removes the first equal listener under the key; logs nothing of its own.
    template <class... Args>
    requires TypedEventCallback<Args...>
    void RemvoeListener(const EventKey& key, Stage::Delegate<Args...> handler) {
        _IsListenerCanRemove(key, EventListener(std::move(handler)));
    }

    /// The any-type removal: logs the key at critical level, then removes as the typed forms do.
    void RemvoeListener(const EventKey& key, const EventListener& handler);

    /// Calls every listener of the key as an argument-array callback with this one array.
    void Dispatch(const EventKey& key, EventArgs& args) { _Walk<EventHandler>(key, args); }
    void Dispatch(const EventKey& key, EventArgs&& args) { Dispatch(key, args); }

    /// Calls every listener of the key as a Delegate<EventValue<Args>...>; a listener of another
    /// signature raises InvalidCastError naming both signatures, a change of the key's list by a
    /// listener raises ListModifiedError after it returns. Arguments are deduced by value:
    /// listeners take them by value too, texts as std::string.
    template <class... Args>
    requires TypedEventArgs<Args...>
    void Dispatch(const EventKey& key, Args... args) {
        _DispatchValues<EventValue<Args>...>(key, EventValue<Args>(std::move(args))...);
    }

    const Buffer& EventBuffer() const { return _eventBuffer; }

    /// The any-type registration: the listener as it is, with whatever it watches.
    void AddListener(const EventKey& key, const EventListener& handler) { _IsListenerCanAdd(key, handler); }

private:
    void _IsListenerCanAdd(const EventKey& key, const EventListener& handler);
    void _IsListenerCanRemove(const EventKey& key, const EventListener& handler);
    /// The key's own list, or an empty one (with a warning) when the key is not present.
    std::shared_ptr<const EventListenerList> _Dispatch(const EventKey& key) const;

    template <class... Values>
    void _DispatchValues(const EventKey& key, Values... values) {
        _Walk<Stage::Delegate<Values...>>(key, values...);
    }
    template <class Callback, class... Params>
    void _Walk(const EventKey& key, Params&... params) const;

    [[noreturn]] static void _ThrowCallbackMismatch(const EventKey& key, std::size_t index,
                                                    const EventListener& listener,
                                                    const std::string& dispatched);
    [[noreturn]] static void _ThrowListModified(const EventKey& key);

    template <class... Args>
    static std::string _SignatureOf(const Stage::Delegate<Args...>*) {
        return EventSignature<Args...>();
    }

    Buffer _eventBuffer;
};

template <class Callback, class... Params>
void Event::_Walk(const EventKey& key, Params&... params) const {
    // Held, so that a listener that deletes the key does not free the list under the walk.
    const std::shared_ptr<const EventListenerList> list = _Dispatch(key);
    const auto version = list->Version();
    for (std::size_t i = 0; i < list->Size(); ++i) {
        // A listener whose object was destroyed stays listed (removal still finds it) but is
        // never called again.
        if ((*list)[i].IsGone()) continue;
        const Callback* stored = (*list)[i].As<Callback>();
        if (stored == nullptr)
            _ThrowCallbackMismatch(key, i, (*list)[i], _SignatureOf(static_cast<const Callback*>(nullptr)));
        // A copy, so that the callback outlives its own removal from the list.
        const Callback callback = *stored;
        callback(params...);
        if (list->Version() != version) _ThrowListModified(key);
    }
}

}  // namespace TrellEngine
