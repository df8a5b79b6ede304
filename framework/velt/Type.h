#pragma once
// Type: a run-time handle for a C++ type with its full name, for APIs that take a type as a value
// (variables report what they store, state machines are keyed by their owner's type). One
// instance per type; an absent type is a null pointer.

#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "engine/core/TypeName.h"

namespace VeltEngine {

class Type {
public:
    /// The namespace-qualified name ("Game::Hero").
    const std::string& FullName() const { return _fullName; }
    std::type_index Index() const { return _index; }
    bool operator==(const Type& other) const { return _index == other._index; }

    template <class T>
    friend const Type& TypeOf();

private:
    Type(std::string_view fullName, const std::type_info& info) : _fullName(fullName), _index(info) {}
    std::string _fullName;
    std::type_index _index;
};

template <class T>
const Type& TypeOf() {
    static const Type type(Stage::FullTypeName<T>(), typeid(T));
    return type;
}

/// The readable name of a run-time type (the dynamic type of an object).
std::string ReadableTypeName(const std::type_info& info);

}  // namespace VeltEngine
