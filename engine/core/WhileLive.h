#pragma once
// WhileLive: the one way a delayed call (a timer, a tween's completion, a click, an ad's reward)
// reaches a component or any other engine object. The call runs only while its receiver lives;
// once the receiver is destroyed it does nothing, whoever still holds it.

#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace Stage {

/// A callable that forwards its arguments to `call` while `receiver` lives and does nothing after.
/// `call` may take the live receiver as its first parameter: WhileLive(this, [](Girl& girl) {...}).
/// A Delegate made from one watches the receiver too (ReceiverGone), so the engine drops it.
template <class T, class Call>
class LiveCall {
public:
    LiveCall(T* receiver, Call call) : _receiver(receiver), _call(std::move(call)) {}

    bool ReceiverGone() const { return !_receiver.IsLive(); }

    template <class... A>
    void operator()(A&&... args) {
        T* live = _receiver.Get();
        if (live == nullptr) return;
        if constexpr (std::is_invocable_v<Call&, T&, A&&...>)
            _call(*live, std::forward<A>(args)...);
        else
            _call(std::forward<A>(args)...);
    }

private:
    Ref<T> _receiver;
    Call _call;
};

template <class T, class Call>
requires std::is_base_of_v<Object, T> LiveCall<T, Call> WhileLive(T* receiver, Call call) {
    return LiveCall<T, Call>(receiver, std::move(call));
}

}  // namespace Stage
