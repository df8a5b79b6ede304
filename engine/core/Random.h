#pragma once
// Random: the running engine's random source. Each engine starts its own, from its options' seed
// (`--seed` makes runs repeatable) or from the system's entropy, so no run continues another's.

#include <cstdint>

namespace Stage {

class Random {
public:
    /// Starts the running engine's source again from `seed`.
    static void Seed(std::uint64_t seed);
    /// A float in [min, max].
    static float Range(float min, float max);
    /// An integer in [min, max) (empty range: min).
    static int Range(int min, int max);
    static float Value() { return Range(0.0f, 1.0f); }
};

}  // namespace Stage
