#pragma once
// The languages of the table-driven translator.

#include <cstdint>

namespace TrellEngine {

enum class LanguageType : std::int32_t {
    Chinese = 0,
    English = 1,
    ChineseTraditional = 2,
};

}  // namespace TrellEngine
