#pragma once
// ActionType: what the director last asked the girl to do.

#include <cstdint>

namespace Mirel {

enum class ActionType : std::int32_t { Idle = 0, Ready = 1, Jump = 2 };

}  // namespace Mirel
