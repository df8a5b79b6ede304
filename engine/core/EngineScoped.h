#pragma once
// EngineScoped<T>: process-wide state whose life is the running engine's. The framework's static
// names (the panel layers, the event bus, the game's shared flags, ...) stay plain variables that
// read and assign as before, but each is put back to its first value when an engine starts and
// again when it ends, so a new engine never sees what an earlier one left behind. Main thread only.
//
// Class types are wrapped by deriving from them (members stay reachable with '.'); other types
// (bool, float, enums) by a thin wrapper that converts to a reference of the value. Only the
// constructors register (they are explicit, so no temporary is ever made by an assignment); a
// copy is a plain value.

#include <type_traits>
#include <utility>

#include "engine/core/Delegate.h"

namespace Stage {

namespace detail {
/// Registers a reset that runs when an engine starts and when it ends.
void AddEngineScopedReset(Delegate<> reset);
/// Runs every registered reset (the engine calls it).
void ResetEngineScopedState();
}  // namespace detail

template <class T, bool = std::is_class_v<T>>
class EngineScoped;

template <class T>
class EngineScoped<T, true> : public T {
public:
    EngineScoped() : T() { Scope(); }
    template <class A0, class... A>
    requires(!(sizeof...(A) == 0 &&
               std::is_same_v<std::remove_cvref_t<A0>, EngineScoped>)) explicit EngineScoped(A0&& first,
                                                                                             A&&... rest)
        : T(std::forward<A0>(first), std::forward<A>(rest)...) {
        Scope();
    }
    /// A copy is a plain value: only the named variable is put back.
    EngineScoped(const EngineScoped& other) : T(other.Value()) {}
    EngineScoped& operator=(const EngineScoped& other) {
        Value() = other.Value();
        return *this;
    }
    EngineScoped& operator=(const T& value) {
        Value() = value;
        return *this;
    }
    EngineScoped& operator=(T&& value) {
        Value() = std::move(value);
        return *this;
    }
    template <class U>
    requires std::is_assignable_v<T&, U&&> EngineScoped& operator=(U&& value) {
        Value() = std::forward<U>(value);
        return *this;
    }
    T& Value() { return *this; }
    const T& Value() const { return *this; }

private:
    void Scope() {
        detail::AddEngineScopedReset([this, first = T(static_cast<const T&>(*this))] { Value() = first; });
    }
};

template <class T>
class EngineScoped<T, false> {
public:
    EngineScoped() : EngineScoped(T{}) {}
    explicit EngineScoped(T initial) : _value(initial) {
        detail::AddEngineScopedReset([this, initial] { _value = initial; });
    }
    /// A copy is a plain value: only the named variable is put back.
    EngineScoped(const EngineScoped& other) : _value(other._value) {}
    EngineScoped& operator=(const EngineScoped& other) {
        _value = other._value;
        return *this;
    }
    EngineScoped& operator=(T value) {
        _value = value;
        return *this;
    }
    operator T&() { return _value; }
    operator const T&() const { return _value; }
    T& Value() { return _value; }
    const T& Value() const { return _value; }
    /// A pointer reaches through as a plain one does.
    T operator->() const requires std::is_pointer_v<T> { return _value; }

    template <class U>
    EngineScoped& operator+=(const U& u) {
        _value += u;
        return *this;
    }
    template <class U>
    EngineScoped& operator-=(const U& u) {
        _value -= u;
        return *this;
    }

private:
    T _value;
};

}  // namespace Stage
