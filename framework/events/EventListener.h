#pragma once
// One listener of the event bus: a delegate of any signature, stored with its exact type so that a
// dispatch can test it, and compared by delegate equality so that removal finds it. It also knows
// whether the object it would call was destroyed, so that a dispatch can pass it by.

#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace TrellEngine {

/// How a listener's or a dispatch's argument types read in error messages: "(int, string)".
template <class... Args>
std::string EventSignature() {
    std::string text = "(";
    const auto append = [&text]<class T>() {
        if (text.size() > 1) text += ", ";
        if constexpr (std::is_same_v<std::remove_cvref_t<T>, std::string>)
            text += "string";
        else if constexpr (std::is_same_v<std::remove_cvref_t<T>, std::vector<std::any>>)
            text += "EventArgs&";
        else
            text += std::string(Stage::SimpleTypeName<T>());
    };
    (append.template operator()<Args>(), ...);
    (void)append;  // unused for a call without arguments
    return text + ")";
}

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
        _receiverGone = &_ReceiverGone<Stage::Delegate<Args...>>;
        _signature = &EventSignature<Args...>;
    }

    bool IsNull() const { return !_callback.has_value(); }

    /// The stored delegate if it is exactly of type Callback, otherwise null.
    template <class Callback>
    const Callback* As() const {
        return std::any_cast<Callback>(&_callback);
    }

    /// Ties the listener to `owner` as well: once it is destroyed the listener is gone too.
    void WatchOwner(const Stage::Object& owner) { _owner = owner.LivenessToken(); }

    /// True once the delegate's receiver or the watched owner was destroyed.
    bool IsGone() const {
        if (_owner && _owner->object == nullptr) return true;
        return _receiverGone != nullptr && _receiverGone(_callback);
    }

    /// The argument types it takes, as EventSignature spells them.
    std::string Signature() const { return _signature ? _signature() : "(null)"; }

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
    template <class Callback>
    static bool _ReceiverGone(const std::any& callback) {
        return std::any_cast<Callback>(&callback)->ReceiverGone();
    }

    std::any _callback;
    bool (*_equals)(const std::any&, const std::any&) = nullptr;
    bool (*_receiverGone)(const std::any&) = nullptr;
    std::string (*_signature)() = nullptr;
    std::shared_ptr<const Stage::Liveness> _owner;
};

}  // namespace TrellEngine
