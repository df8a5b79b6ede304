/*
 * Demangles a run-time type's name through the C++ ABI, keeping the raw name on failure.
 */
#include "framework/velt/Type.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace VeltEngine {

std::string ReadableTypeName(const std::type_info& info) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(info.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(info.name());
}

}  // namespace VeltEngine
