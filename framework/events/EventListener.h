#pragma once
// One listener of the event bus: a delegate of any signature, stored with its exact type so that a
// dispatch can test it, and compared by delegate equality so that removal finds it.

#include <any>

#include "engine/core/Delegate.h"

namespace TrellEngine {

class EventListener {
public:
    /// The null listener.
    EventListener() = default;

    /// A null delegate gives the null listener, whatever its signature.
    template <class... Args>
    EventListener(Stage::Delegate<Args...> callback) {
        if (callback.IsNull()) return;
        _callback = std::move(callback);
        _equals = &_Equals<Stage::Delegate<Args...>>;
    }

    bool IsNull() const { return !_callback.has_value(); }

    /// The stored delegate if it is exactly of type Callback, otherwise null.
    template <class Callback>
    const Callback* As() const {
        return std::any_cast<Callback>(&_callback);
    }

    /// Same signature, and the delegates are equal. Null listeners are equal to each other.
    friend bool operator==(const EventListener& a, const EventListener& b) {
        if (a.IsNull() || b.IsNull()) return a.IsNull() == b.IsNull();
        return a._callback.type() == b._callback.type() && a._equals(a._callback, b._callback);
    }

private:
    template <class Callback>
    static bool _Equals(const std::any& a, const std::any& b) {
        return *std::any_cast<Callback>(&a) == *std::any_cast<Callback>(&b);
    }

    std::any _callback;
    bool (*_equals)(const std::any&, const std::any&) = nullptr;
};

}  // namespace TrellEngine
