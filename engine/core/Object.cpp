/*
 * Gives each object a process-wide number and a Liveness record that its handles share, and builds
 * the names used in logs. The record outlives the object, so handles can still ask it.
 */
#include "engine/core/Object.h"

#include <atomic>
#include <typeinfo>

#include <cxxabi.h>

#include "engine/core/TypeName.h"

namespace Stage {
namespace {
std::atomic<std::uint64_t> g_nextInstanceId{1};
}

Object::Object() : _life(std::make_shared<Liveness>()), _instanceId(g_nextInstanceId++) {
    _life->object = this;
}

Object::~Object() {
    // Empties the handles even when MarkDead was never called.
    _life->object = nullptr;
}

void detail::ThrowEmptyRef(std::string_view typeName) {
    throw NullReferenceError("Ref<" + std::string(typeName) + "> is empty: its object is gone or never was");
}

std::string Object::KindName() const {
    int status = 0;
    const char* mangled = typeid(*this).name();
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    // Falls back to the raw type name if demangling fails.
    const std::string full = status == 0 && demangled ? demangled.get() : mangled;
    return std::string(detail::StripNamespace(full));
}

std::string Object::ToString() const {
    return _name + " (" + KindName() + ")";
}

}  // namespace Stage
