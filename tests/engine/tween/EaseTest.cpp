/*
 * Compares the easing curves with a table of reference values at four points, then checks their
 * exact ends, the overshoot of the Back curves and the answer for progress that is out of range or
 * not a number. Evaluate is called directly, with no tween involved, so a failure here points at
 * the curve itself.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/tween/Ease.h"

using engine::Ease;
using engine::Evaluate;

namespace {

struct EaseCase {
    Ease ease;
    std::array<float, 4> at;  // at t = 0.2, 0.5, 0.7, 0.9
};

// Reference values from the original equations, computed independently in double precision.
const std::vector<EaseCase> kEaseTable = {
    {Ease::Linear, {0.200000f, 0.500000f, 0.700000f, 0.900000f}},
    {Ease::InSine, {0.048943f, 0.292893f, 0.546010f, 0.843566f}},
    {Ease::OutSine, {0.309017f, 0.707107f, 0.891007f, 0.987688f}},
    {Ease::InOutSine, {0.095492f, 0.500000f, 0.793893f, 0.975528f}},
    {Ease::InQuad, {0.040000f, 0.250000f, 0.490000f, 0.810000f}},
    {Ease::OutQuad, {0.360000f, 0.750000f, 0.910000f, 0.990000f}},
    {Ease::InOutQuad, {0.080000f, 0.500000f, 0.820000f, 0.980000f}},
    {Ease::InCubic, {0.008000f, 0.125000f, 0.343000f, 0.729000f}},
    {Ease::OutCubic, {0.488000f, 0.875000f, 0.973000f, 0.999000f}},
    {Ease::InOutCubic, {0.032000f, 0.500000f, 0.892000f, 0.996000f}},
    {Ease::InQuart, {0.001600f, 0.062500f, 0.240100f, 0.656100f}},
    {Ease::OutQuart, {0.590400f, 0.937500f, 0.991900f, 0.999900f}},
    {Ease::InOutQuart, {0.012800f, 0.500000f, 0.935200f, 0.999200f}},
    {Ease::InQuint, {0.000320f, 0.031250f, 0.168070f, 0.590490f}},
    {Ease::OutQuint, {0.672320f, 0.968750f, 0.997570f, 0.999990f}},
    {Ease::InOutQuint, {0.005120f, 0.500000f, 0.961120f, 0.999840f}},
    {Ease::InExpo, {0.003906f, 0.031250f, 0.125000f, 0.500000f}},
    {Ease::OutExpo, {0.750000f, 0.968750f, 0.992188f, 0.998047f}},
    {Ease::InOutExpo, {0.007812f, 0.500000f, 0.968750f, 0.998047f}},
    {Ease::InCirc, {0.020204f, 0.133975f, 0.285857f, 0.564110f}},
    {Ease::OutCirc, {0.600000f, 0.866025f, 0.953939f, 0.994987f}},
    {Ease::InOutCirc, {0.041742f, 0.500000f, 0.900000f, 0.989898f}},
    {Ease::InElastic, {-0.001953f, -0.015625f, 0.125000f, -0.250000f}},
    {Ease::OutElastic, {1.125000f, 1.015625f, 1.003906f, 0.998047f}},
    {Ease::InOutElastic, {-0.003906f, 0.500000f, 0.976061f, 0.999661f}},
    {Ease::InBack, {-0.046451f, -0.087698f, 0.092868f, 0.591172f}},
    {Ease::OutBack, {0.705802f, 1.087697f, 1.080200f, 1.014314f}},
    {Ease::InOutBack, {-0.092556f, 0.500000f, 1.078833f, 1.037519f}},
    {Ease::InBounce, {0.060000f, 0.234375f, 0.319375f, 0.924375f}},
    {Ease::OutBounce, {0.302500f, 0.765625f, 0.930625f, 0.988125f}},
    {Ease::InOutBounce, {0.113750f, 0.500000f, 0.955000f, 0.970000f}},
};

}  // namespace

TEST(Ease, MatchesReferenceCurvesAndEndsExactly) {
    // The order must match the columns of the table, since c.at[i] is compared at kT[i]: InQuad at
    // 0.7, for instance, is 0.49 in the third column.
    constexpr std::array<float, 4> kT = {0.2f, 0.5f, 0.7f, 0.9f};
    for (const auto& c : kEaseTable) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        // Exact equality, not nearness. The bare formula of InExpo, 2^(10(t - 1)), still gives
        // about 0.001 at t = 0, so the ends cannot be left to the formulas alone.
        EXPECT_EQ(Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(c.ease, 1.0f), 1.0f);
        // The tolerance covers the six decimals of the table and the rounding of float arithmetic.
        for (size_t i = 0; i < kT.size(); ++i) EXPECT_NEAR(Evaluate(c.ease, kT[i]), c.at[i], 2e-5f);
    }
}

TEST(Ease, BackOvershootsOnItsSide) {
    // Both start values lie within the normal range from 0 to 1, so only a sample that overshoots
    // can carry them past it.
    float outMax = 0, inMin = 1;
    for (int i = 1; i < 100; ++i) {
        const float t = i / 100.0f;
        outMax = std::max(outMax, Evaluate(Ease::OutBack, t));
        inMin = std::min(inMin, Evaluate(Ease::InBack, t));
    }
    // The 1.70158 constant gives a 10% overshoot.
    EXPECT_NEAR(outMax, 1.1f, 0.002f);
    // InBack is t^2 (2.70158 t - 1.70158), lowest near t = 0.42 at about -0.1. OutBack mirrors it
    // and peaks near 0.58. Steps of 0.01 pass close enough to both for this tolerance.
    EXPECT_NEAR(inMin, -0.1f, 0.002f);
}

TEST(Ease, OutOfRangeProgressIsClamped) {
    // A NaN fails every ordered comparison, so a plain clamp would let it through; the expected
    // answer is 0, the start of the curve.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (Ease e : {Ease::Unset, Ease::Linear, Ease::OutBack, Ease::InElastic, Ease::InExpo}) {
        EXPECT_EQ(Evaluate(e, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(e, 3.0f), 1.0f);
        EXPECT_EQ(Evaluate(e, nan), 0.0f);
    }
    // A value without a curve of its own, unset or outside the enumeration, acts as linear.
    EXPECT_EQ(Evaluate(Ease::Unset, 0.25f), 0.25f);
    EXPECT_EQ(Evaluate(static_cast<Ease>(200), 0.25f), 0.25f);
}
