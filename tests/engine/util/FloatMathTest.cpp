/*
 * Pins the results of float-to-integer conversion, integer arithmetic and float rounding at their
 * limits, where plain C++ is undefined or depends on the precision used.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/util/FloatMath.h"

using namespace sa;

// The two conversions agree while the truncated value fits in 32 bits. Beyond that, one gives
// INT32_MIN whatever the sign, and the other the nearest limit, with 0 for NaN.
TEST(FloatMath, TruncationHasDefinedEdges) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::nanf("");
    struct Case {
        float value;
        int32_t orMin, clamped;
    } cases[] = {
        {0.f, 0, 0},
        {2.9f, 2, 2},
        {-2.9f, -2, -2},
        {-0.5f, 0, 0},
        {2147483520.f, 2147483520, 2147483520},  // largest float below 2^31
        {2147483648.f, INT32_MIN, INT32_MAX},
        {-2147483648.f, INT32_MIN, INT32_MIN},
        {-2147483904.f, INT32_MIN, INT32_MIN},
        {1e20f, INT32_MIN, INT32_MAX},
        {-1e20f, INT32_MIN, INT32_MIN},
        {inf, INT32_MIN, INT32_MAX},
        {-inf, INT32_MIN, INT32_MIN},
        {nan, INT32_MIN, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FloatMath::TruncToIntOrMin(c.value), c.orMin) << c.value;
        EXPECT_EQ(FloatMath::TruncToIntClamped(c.value), c.clamped) << c.value;
    }
    EXPECT_EQ(FloatMath::TruncToIntClamped(-2147483648.9), INT32_MIN);
    // Floor goes down, not towards zero: truncation would give -2.
    EXPECT_EQ(FloatMath::FloorToIntClamped(-2.1f), -3);
    // This tie goes to the even neighbour 2, not up to 3.
    EXPECT_EQ(FloatMath::RoundToIntClamped(2.5f), 2);
}

TEST(FloatMath, IntegerArithmeticWrapsOrSaturatesWithoutOverflow) {
    EXPECT_EQ(FloatMath::WrapAdd(INT32_MAX, 1), INT32_MIN);
    EXPECT_EQ(FloatMath::WrapAdd(INT32_MIN, -1), INT32_MAX);
    EXPECT_EQ(FloatMath::WrapSub(INT32_MIN, 1), INT32_MAX);
    // The product is 2^32, whose low 32 bits are all zero.
    EXPECT_EQ(FloatMath::WrapMul(65536, 65536), 0);
    EXPECT_EQ(FloatMath::SaturateToInt32(3000000000LL), INT32_MAX);
    EXPECT_EQ(FloatMath::SaturateToInt32(-3000000000LL), INT32_MIN);
    EXPECT_EQ(FloatMath::SaturateToInt32(-5), -5);
    // Four past the limit: wrapping would turn the sum negative.
    EXPECT_EQ(FloatMath::SaturatingAdd(INT32_MAX - 1, 5), INT32_MAX);
    EXPECT_EQ(FloatMath::SaturatingAdd(INT32_MIN, -1), INT32_MIN);
    EXPECT_EQ(FloatMath::SaturatingAdd64(INT64_MAX, 1), INT64_MAX);
    EXPECT_EQ(FloatMath::SaturatingAdd64(INT64_MIN, -1), INT64_MIN);
}

TEST(FloatMath, FloatSumsRoundInSinglePrecision) {
    // 2147483584 is the first integer whose float is 2^31, the money cap's threshold.
    EXPECT_EQ(static_cast<double>(static_cast<float>(2147483583LL)), 2147483520.0);
    // Floats just below 2^31 are 128 apart, so 2147483584 lies exactly halfway between 2147483520
    // and 2147483648, and the tie goes to the even one, 2^31. One less is nearer the lower float.
    EXPECT_EQ(static_cast<double>(static_cast<float>(2147483584LL)), 2147483648.0);
    EXPECT_EQ(FloatMath::MulAdd(0.1f, 10.f, 0.f), 1.f);
    EXPECT_EQ(FloatMath::Exp2(10.f), 1024.f);
}
