#pragma once
// Variable<>: an untyped view of one stored value (state machines keep their named data in these).
// Variable<T>: the typed box behind it, usable as it is or as a base of named kinds. A box may hold
// no value: it then reads as T's default and prints "<Null>".

#include <any>
#include <optional>
#include <string>

#include "engine/core/Errors.h"
#include "framework/log/Log.h"
#include "framework/velt/Type.h"

namespace VeltEngine {

template <class T = void>
class Variable;

/// The untyped face.
template <>
class Variable<void> {
public:
    virtual ~Variable() = default;
    /// The type of value it stores.
    virtual const Type& GetType() const = 0;
    /// The value, or an empty std::any when it holds none.
    virtual std::any GetValue() const = 0;
    /// Stores a value of the stored type; an empty std::any stores none. Raises
    /// Stage::InvalidCastError for a value of another type (nothing is stored).
    virtual void SetValue(const std::any& value) = 0;
    /// Stores none.
    virtual void Reset() = 0;
    virtual std::string ToString() const = 0;

protected:
    Variable() = default;
    Variable(const Variable&) = default;
    Variable& operator=(const Variable&) = default;
};

template <class T>
class Variable : public Variable<void> {
public:
    Variable() = default;
    explicit Variable(T value) : m_Value(std::move(value)) {}

    /// The value, or T's default when it holds none.
    T Value() const { return m_Value ? *m_Value : T{}; }
    /// The typed write of Value.
    void SetTypedValue(T value) { m_Value = std::move(value); }
    bool HasValue() const { return m_Value.has_value(); }

    const Type& GetType() const override { return TypeOf<T>(); }
    std::any GetValue() const override { return m_Value ? std::any(*m_Value) : std::any(); }
    void SetValue(const std::any& value) override {
        if (!value.has_value()) {
            m_Value.reset();
            return;
        }
        const T* typed = std::any_cast<T>(&value);
        if (!typed)
            throw Stage::InvalidCastError("Variable of " + TypeOf<T>().FullName() +
                                          " can not store that value.");
        m_Value = *typed;
    }
    void Reset() override { m_Value.reset(); }
    std::string ToString() const override { return m_Value ? TrellEngine::ToText(*m_Value) : "<Null>"; }

protected:
    std::optional<T> m_Value;
};

}  // namespace VeltEngine
