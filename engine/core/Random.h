#pragma once
// Random: the engine's one random source. `--seed` makes runs repeatable.

#include <cstdint>
#include <random>

namespace Stage {

class Random {
public:
    static void Seed(std::uint64_t seed) { Generator().seed(seed); }
    /// A float in [min, max].
    static float Range(float min, float max) {
        if (max <= min) return min;
        return std::uniform_real_distribution<float>(min, max)(Generator());
    }
    /// An integer in [min, max) (empty range: min).
    static int Range(int min, int max) {
        if (max <= min + 1) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(Generator());
    }
    static float Value() { return Range(0.0f, 1.0f); }

private:
    static std::mt19937_64& Generator() {
        static std::mt19937_64 generator{std::random_device{}()};
        return generator;
    }
};

}  // namespace Stage
