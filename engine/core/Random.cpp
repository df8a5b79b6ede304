/*
 * Draws random values from one generator held as an engine module, so numbers continue a single
 * sequence until Seed restarts it.
 */
#include "engine/core/Random.h"

#include <random>

#include "engine/core/Engine.h"

namespace Stage {
namespace {

struct RandomSource : EngineModule {
    explicit RandomSource(Engine& engine)
        : generator(engine.Options().randomSeed ? *engine.Options().randomSeed : std::random_device{}()) {}
    std::mt19937_64 generator;
};

std::mt19937_64& Generator() {
    return Engine::Current().Module<RandomSource>().generator;
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    Generator().seed(seed);
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(Generator());
}

int Random::Range(int min, int max) {
    // The upper bound is excluded: Range(0, 3) gives 0, 1 or 2, while Range(4, 5) returns 4
    // without advancing the generator.
    if (max <= min + 1) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

}  // namespace Stage
