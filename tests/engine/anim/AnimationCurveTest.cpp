// Curve sampling: the three interpolations, automatic and given tangents, the ends of a curve
// and jumps made by keys with equal times.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"

namespace Stage {
namespace {

using I = Interpolation;

Keyframe K(float time, float value, I interpolation, std::optional<float> in = {},
           std::optional<float> out = {}) {
    return {time, value, interpolation, in, out};
}

struct SampleCase {
    std::string name;
    std::vector<Keyframe> keys;
    float time;
    float expected;
};

void PrintTo(const SampleCase& c, std::ostream* os) {
    *os << c.name;
}

class CurveSampling : public ::testing::TestWithParam<SampleCase> {};

TEST_P(CurveSampling, Evaluates) {
    const SampleCase& c = GetParam();
    EXPECT_NEAR(AnimationCurve(c.keys).Evaluate(c.time), c.expected, 1e-5f);
}

const std::vector<Keyframe> kLinear = {K(0, 0, I::Linear), K(2, 10, I::Linear), K(3, 4, I::Linear)};
const std::vector<Keyframe> kConstant = {K(0, 1, I::Constant), K(1, 5, I::Constant), K(2, 9, I::Constant)};
// Two smooth keys with automatic (flat) tangents ease in and out: 3s² - 2s³.
const std::vector<Keyframe> kEase = {K(0, 0, I::Smooth), K(1, 1, I::Smooth)};
// A peak in the middle gets a flat tangent, so the curve never rises above it.
const std::vector<Keyframe> kPeak = {K(0, 0, I::Smooth), K(1, 1, I::Smooth), K(2, 0, I::Smooth)};
// Keys between a lower and a higher one take the slope through their neighbours (10 / 2 = 5), so
// the segment between two such keys on a straight rise stays straight.
const std::vector<Keyframe> kRise = {K(0, 0, I::Smooth), K(1, 5, I::Smooth), K(2, 10, I::Smooth),
                                     K(3, 15, I::Smooth)};
// Given tangents: slope 1 out of (0, 0) and into (1, 1) make the segment a straight line.
const std::vector<Keyframe> kStraight = {K(0, 0, I::Smooth, std::nullopt, 1.0f), K(1, 1, I::Smooth, 1.0f)};
// Slope 0 out, 3 in: h11 term only, v(0.5) = 0.5 + (0.125 - 0.25) * 3 = 0.125.
const std::vector<Keyframe> kBent = {K(0, 0, I::Smooth, std::nullopt, 0.0f), K(1, 1, I::Smooth, 3.0f)};
const std::vector<Keyframe> kJump = {K(0, 0, I::Linear), K(1, 1, I::Linear), K(1, 7, I::Linear),
                                     K(2, 7, I::Linear)};

INSTANTIATE_TEST_SUITE_P(Table, CurveSampling,
                         ::testing::Values(SampleCase{"linear at a key", kLinear, 2, 10},
                                           SampleCase{"linear inside", kLinear, 1, 5},
                                           SampleCase{"linear falling", kLinear, 2.5f, 7},
                                           SampleCase{"before the first key", kLinear, -1, 0},
                                           SampleCase{"after the last key", kLinear, 9, 4},
                                           SampleCase{"constant holds the left key", kConstant, 0.99f, 1},
                                           SampleCase{"constant switches at the key", kConstant, 1, 5},
                                           SampleCase{"constant at the end", kConstant, 2, 9},
                                           SampleCase{"ease a quarter in", kEase, 0.25f, 0.15625f},
                                           SampleCase{"ease half way", kEase, 0.5f, 0.5f},
                                           SampleCase{"peak is the maximum", kPeak, 1, 1},
                                           SampleCase{"peak eases down", kPeak, 1.5f, 0.5f},
                                           SampleCase{"automatic slope keeps a rise straight", kRise, 1.5f,
                                                      7.5f},
                                           SampleCase{"given tangents, straight", kStraight, 0.3f, 0.3f},
                                           SampleCase{"given tangents, bent", kBent, 0.5f, 0.125f},
                                           SampleCase{"equal times jump to the later key", kJump, 1, 7},
                                           SampleCase{"just before a jump", kJump, 0.5f, 0.5f}));

TEST(AnimationCurve, SortsKeysAndSmoothPeakNeverOvershoots) {
    AnimationCurve curve({K(2, 0, I::Smooth), K(0, 0, I::Smooth), K(1, 1, I::Smooth)});
    ASSERT_EQ(curve.Keys().size(), 3u);
    EXPECT_EQ(curve.Keys()[0].time, 0);
    EXPECT_EQ(curve.LastKeyTime(), 2);
    for (float t = 0; t <= 2; t += 0.05f) {
        EXPECT_LE(curve.Evaluate(t), 1.0f + 1e-6f) << t;
        EXPECT_GE(curve.Evaluate(t), -1e-6f) << t;
    }
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0);
}

}  // namespace
}  // namespace Stage
