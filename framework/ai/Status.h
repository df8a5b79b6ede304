#pragma once
// Status: what a behaviour-tree node reports after a tick. The values are fixed (they are stored
// and compared as numbers); the spelling of SUSCCESS is the library's own.

#include <cstdint>

namespace TrellEngine::AI {

enum class Status : std::int32_t { INVALID = 0, SUSCCESS = 1, RUNNING = 2, FAILURE = 3, ABORTED = 4 };

/// The enumerator's name ("SUSCCESS", "FAILURE", ...); "INVALID" for an out-of-range value.
const char* StatusName(Status status);

}  // namespace TrellEngine::AI
