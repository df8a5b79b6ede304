// The random source belongs to the running engine: a seed repeats a run, and no engine continues
// the stream an earlier one left.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "engine/testing/TestWorld.h"

namespace Stage {
namespace {

std::vector<int> Draws() {
    std::vector<int> out;
    for (int i = 0; i < 8; ++i) out.push_back(Random::Range(0, 1000000));
    return out;
}

std::vector<int> DrawsOfAnEngineSeeded(std::uint64_t seed) {
    TestWorld world;
    Random::Seed(seed);
    return Draws();
}

TEST(RandomTest, EachEngineHasItsOwnSourceAndASeedRepeatsIt) {
    EXPECT_THROW(Random::Value(), InvalidOperationError);  // no engine
    const std::vector<int> first = DrawsOfAnEngineSeeded(7);
    EXPECT_EQ(DrawsOfAnEngineSeeded(7), first);
    EXPECT_NE(DrawsOfAnEngineSeeded(8), first);

    std::vector<int> continued;
    {
        TestWorld world;
        Random::Seed(7);
        Draws();
        continued = Draws();  // what a process-wide source would give the next engine
    }
    TestWorld next;
    const std::vector<int> fresh = Draws();
    EXPECT_NE(fresh, continued);
    Random::Seed(7);
    EXPECT_EQ(Draws(), first);
}

}  // namespace
}  // namespace Stage
