#pragma once
// The engine's callback type: every call the engine keeps to make later (a tween's completion, a
// scheduled call, a system, a render hook, a listener) is a Delegate. Two delegates are equal when
// they call the same function on the same receiver, so a listener rebuilt from (receiver, method)
// finds the one registered earlier; a receiver that is an engine object is watched, so the engine
// never reaches it once it is destroyed. Header only; depends on the engine's objects (for
// receiver liveness) and error types.

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace Stage {

template <class F>
struct IsStdFunction : std::false_type {};
template <class R, class... A>
struct IsStdFunction<std::function<R(A...)>> : std::true_type {};

/// A callback taking Args and returning nothing, or null. Copies share their target.
///
/// Identity: a member-function delegate is (receiver, method), a free-function delegate is the
/// function, and a delegate made from any other callable (a lambda) is that one creation: it equals
/// its own copies only. The receiver is not owned. A receiver that is a Stage::Object is watched,
/// as is the receiver of a lambda bound with Stage::WhileLive: once it is destroyed, ReceiverGone()
/// answers true, CallIfLive() calls nothing and a direct call raises NullReferenceError instead of
/// reaching freed memory. Any other receiver must outlive every call.
template <class... Args>
class Delegate {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    /// A null function gives a null delegate.
    Delegate(void (*function)(Args...)) {
        if (function != nullptr) _target = std::make_shared<FunctionTarget>(function);
    }

    /// Raises ArgumentError for a null receiver or method.
    template <class Receiver, class Class>
    requires std::is_base_of_v<Class, Receiver> Delegate(Receiver* receiver, void (Class::*method)(Args...))
        : _target(_MakeMember<Class>(receiver, method)) {}

    template <class Receiver, class Class>
    requires std::is_base_of_v<Class, Receiver> Delegate(const Receiver* receiver,
                                                         void (Class::*method)(Args...) const)
        : _target(_MakeMember<const Class>(receiver, method)) {}

    /// A new identity: the result equals only its own copies. An empty callable (a null
    /// std::function) gives a null delegate.
    template <class Callable>
    requires(!std::is_same_v<std::remove_cvref_t<Callable>, Delegate> &&
             !std::is_pointer_v<std::decay_t<Callable>> && std::is_invocable_v<Callable&, Args...>)
        Delegate(Callable&& callable) {
        if constexpr (IsStdFunction<std::decay_t<Callable>>::value)
            if (!callable) return;
        _target = std::make_shared<CallableTarget<std::decay_t<Callable>>>(std::forward<Callable>(callable));
    }

    bool IsNull() const { return _target == nullptr; }
    /// True once a watched receiver was destroyed; the delegate then calls nothing.
    bool ReceiverGone() const { return _target && _target->ReceiverGone(); }
    explicit operator bool() const { return _target != nullptr; }

    /// Raises NullReferenceError on a null delegate; whatever the target raises passes through.
    void operator()(Args... args) const {
        if (!_target) throw NullReferenceError("Delegate invoked while null");
        _target->Invoke(std::forward<Args>(args)...);
    }

    /// The call the engine makes: nothing for a null delegate or a gone receiver (false then);
    /// whatever the target raises passes through.
    bool CallIfLive(Args... args) const {
        if (!_target || _target->ReceiverGone()) return false;
        _target->Invoke(std::forward<Args>(args)...);
        return true;
    }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a._target == b._target) return true;
        if (!a._target || !b._target) return false;
        return a._target->SameAs(*b._target);
    }

private:
    struct Target {
        virtual ~Target() = default;
        virtual void Invoke(Args... args) const = 0;
        virtual bool SameAs(const Target& other) const = 0;
        virtual bool ReceiverGone() const { return false; }
    };

    struct FunctionTarget final : Target {
        explicit FunctionTarget(void (*f)(Args...)) : function(f) {}
        void Invoke(Args... args) const override { function(std::forward<Args>(args)...); }
        bool SameAs(const Target& other) const override {
            const auto* same = dynamic_cast<const FunctionTarget*>(&other);
            return same != nullptr && same->function == function;
        }
        void (*function)(Args...);
    };

    // Class may be const-qualified for const methods.
    template <class Class, class Method>
    struct MemberTarget final : Target {
        MemberTarget(Class* r, Method m, std::shared_ptr<const Liveness> l)
            : receiver(r), method(m), life(std::move(l)) {}
        void Invoke(Args... args) const override {
            if (ReceiverGone())
                throw NullReferenceError("Delegate receiver " +
                                         std::string(SimpleTypeName<std::remove_const_t<Class>>()) +
                                         " was destroyed");
            (receiver->*method)(std::forward<Args>(args)...);
        }
        bool SameAs(const Target& other) const override {
            const auto* same = dynamic_cast<const MemberTarget*>(&other);
            return same != nullptr && same->receiver == receiver && same->method == method;
        }
        bool ReceiverGone() const override { return life && life->object == nullptr; }
        Class* receiver;
        Method method;
        std::shared_ptr<const Liveness> life;  // set when the receiver is an Object
    };

    template <class Callable>
    struct CallableTarget final : Target {
        template <class C>
        explicit CallableTarget(C&& c) : callable(std::forward<C>(c)) {}
        void Invoke(Args... args) const override { std::invoke(callable, std::forward<Args>(args)...); }
        bool SameAs(const Target& other) const override { return &other == this; }
        bool ReceiverGone() const override {
            if constexpr (requires { callable.ReceiverGone(); })
                return callable.ReceiverGone();
            else
                return false;
        }
        mutable Callable callable;
    };

    template <class Class, class Receiver, class Method>
    static std::shared_ptr<const Target> _MakeMember(Receiver* receiver, Method method) {
        if (receiver == nullptr) throw ArgumentError("Delegate receiver is null");
        if (method == nullptr) throw ArgumentError("Delegate method is null");
        std::shared_ptr<const Liveness> life;
        if constexpr (std::is_base_of_v<Object, std::remove_const_t<Receiver>>)
            life = receiver->LivenessToken();
        return std::make_shared<MemberTarget<Class, Method>>(receiver, method, std::move(life));
    }

    std::shared_ptr<const Target> _target;
};

}  // namespace Stage
