#pragma once
// What the libFuzzer targets share: a check that stops the run (the fuzzer saves the input), and
// a quiet console, since a line per rejected input would be most of the work.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Console.h"
#include "framework/log/Log.h"

namespace Fuzz {

/// Stops the run, naming the failed check, when `condition` is false.
inline void Check(bool condition, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    if (condition) return;
    std::fprintf(stderr, "check failed at %s:%d\n", file, line);
    std::abort();
}

/// No echo, no debug lines.
inline void Quiet() {
    TrellEngine::Log::IsDebug = false;
    Stage::Console::SetEcho(false);
}

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace Fuzz
