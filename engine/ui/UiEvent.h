#pragma once
// UiEvent: the listener list of a widget (a button's click, a slider's value change). Listeners
// are delegates, so one added as (receiver, method) can be removed by building it again.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"

namespace Stage {

template <class... Args>
class UiEvent {
public:
    using Listener = Delegate<Args...>;

    /// Null listeners are ignored. The same listener added twice is called twice.
    void AddListener(Listener listener) {
        if (listener) _listeners.push_back(std::move(listener));
    }
    /// Wraps a callable; keep the returned delegate to remove it again.
    template <class Callable>
    requires(!std::is_same_v<std::remove_cvref_t<Callable>, Listener> &&
             std::is_invocable_v<Callable&, Args...>) Listener AddListener(Callable&& callable) {
        Listener listener(std::forward<Callable>(callable));
        _listeners.push_back(listener);
        return listener;
    }
    /// Removes the last added listener equal to `listener`; nothing when absent.
    void RemoveListener(const Listener& listener) {
        auto it = std::find(_listeners.rbegin(), _listeners.rend(), listener);
        if (it != _listeners.rend()) _listeners.erase(std::next(it).base());
    }
    void RemoveAllListeners() { _listeners.clear(); }
    std::size_t ListenerCount() const { return _listeners.size(); }

    /// Calls the listeners present when the call started, in the order they were added, but
    /// none whose receiver was destroyed (it stays listed, so removing it still finds it).
    /// Listeners may add or remove listeners; those changes apply from the next Invoke.
    void Invoke(Args... args) const {
        const std::vector<Listener> snapshot = _listeners;
        for (const Listener& listener : snapshot) listener.CallIfLive(args...);
    }

private:
    std::vector<Listener> _listeners;
};

}  // namespace Stage
