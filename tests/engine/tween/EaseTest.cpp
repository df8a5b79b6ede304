// Easing curves: endpoints, the in/out/in-out relations between the curves, known values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/tween/Ease.h"

namespace Stage {
namespace {

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    for (Ease ease : kAllEases) {
        SCOPED_TRACE(std::string(EaseName(ease)));
        EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f);
        // Outside [0, 1] the curve holds its endpoint.
        EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f);
        EXPECT_EQ(EaseValue(ease, 2.0f), 1.0f);
    }
}

// Each family is declared In, Out, InOut: Out mirrors In, and InOut is point-symmetric about the
// middle. A typo in any one formula breaks one of these.
TEST(Ease, OutMirrorsInAndInOutIsSymmetric) {
    constexpr std::size_t families = (std::size(kAllEases) - 1) / 3;
    for (std::size_t f = 0; f < families; ++f) {
        const Ease in = kAllEases[1 + 3 * f], out = kAllEases[2 + 3 * f], inOut = kAllEases[3 + 3 * f];
        SCOPED_TRACE(std::string(EaseName(in)));
        EXPECT_NEAR(EaseValue(inOut, 0.5f), 0.5f, 1e-5f);
        for (float t : {0.1f, 0.25f, 0.4f, 0.6f, 0.9f}) {
            EXPECT_NEAR(EaseValue(out, t), 1 - EaseValue(in, 1 - t), 1e-5f) << "t=" << t;
            EXPECT_NEAR(EaseValue(inOut, t) + EaseValue(inOut, 1 - t), 1.0f, 1e-5f) << "t=" << t;
        }
    }
}

TEST(Ease, KnownValues) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InSine, 0.5f, 1 - std::cos(3.14159265f / 4)},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 1 / 2.75f, 1.0f},  // the first bounce touches the ground
        {Ease::OutElastic, 0.1f, 1.25f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease) << " at " << c.t;
}

TEST(Ease, BackAndElasticOvershoot) {
    EXPECT_LT(EaseValue(Ease::InBack, 0.3f), 0.0f);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_GT(EaseValue(Ease::OutElastic, 0.15f), 1.0f);
}

TEST(Ease, Names) {
    EXPECT_EQ(EaseName(Ease::Linear), "Linear");
    EXPECT_EQ(EaseName(Ease::OutCirc), "OutCirc");
    EXPECT_EQ(EaseName(Ease::InOutBounce), "InOutBounce");
}

}  // namespace
}  // namespace Stage
