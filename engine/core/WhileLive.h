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
template <class T, class Call>
requires std::is_base_of_v<Object, T>
auto WhileLive(T* receiver, Call call) {
    return [ref = Ref<T>(receiver), call = std::move(call)](auto&&... args) mutable {
        T* live = ref.Get();
        if (live == nullptr) return;
        if constexpr (std::is_invocable_v<Call&, T&, decltype(args)...>)
            call(*live, std::forward<decltype(args)>(args)...);
        else
            call(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace Stage
