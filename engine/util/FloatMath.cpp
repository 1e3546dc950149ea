/*
 * Turns floats and wide integers into int32 and does integer sums without undefined behaviour. The
 * clamped conversions meet in ClampedTrunc, after flooring or rounding where needed, while
 * TruncToIntOrMin has its own path because it reports bad input as INT32_MIN. The range tests run
 * in double, before the cast, since casting an out-of-range value is undefined.
 */
#include "engine/util/FloatMath.h"

#include <cmath>
#include <limits>

namespace sa::FloatMath {
namespace {
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
// 2^31 is exact in float and double; every float below it in magnitude fits after truncation.
constexpr double kTwo31 = 2147483648.0;

template <typename T>
int32_t ClampedTrunc(T value) {
    if (std::isnan(value)) return 0;
    const double t = std::trunc(static_cast<double>(value));
    if (t >= kTwo31) return kMax;
    // -2^31 is itself a valid int32, so this test is strict, while the upper one also catches
    // 2^31.
    if (t < -kTwo31) return kMin;
    return static_cast<int32_t>(t);
}
}  // namespace

int32_t TruncToIntOrMin(float value) {
    if (!std::isfinite(value)) return kMin;
    const double t = std::trunc(static_cast<double>(value));
    if (t >= kTwo31 || t < -kTwo31) return kMin;
    return static_cast<int32_t>(t);
}

int32_t TruncToIntClamped(float value) {
    return ClampedTrunc(value);
}
int32_t TruncToIntClamped(double value) {
    return ClampedTrunc(value);
}
int32_t FloorToIntClamped(float value) {
    return std::isnan(value) ? 0 : ClampedTrunc(std::floor(value));
}
int32_t RoundToIntClamped(float value) {
    // nearbyint follows the current rounding mode; in the default one 2.5 gives 2 and 3.5 gives 4.
    return std::isnan(value) ? 0 : ClampedTrunc(std::nearbyint(value));
}

int32_t WrapAdd(int32_t a, int32_t b) {
    // Unsigned sums wrap by definition, so INT32_MAX + 1 gives INT32_MIN.
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int32_t WrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
int32_t WrapMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

int32_t SaturateToInt32(int64_t value) {
    if (value > kMax) return kMax;
    if (value < kMin) return kMin;
    return static_cast<int32_t>(value);
}

int32_t SaturatingAdd(int32_t a, int32_t b) {
    return SaturateToInt32(static_cast<int64_t>(a) + b);
}

int64_t SaturatingAdd64(int64_t a, int64_t b) {
    int64_t r = 0;
    // Only operands of the same sign can overflow, so the sign of b tells which limit was passed.
    if (__builtin_add_overflow(a, b, &r))
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return r;
}

float MulAdd(float a, float b, float c) {
    const float product = a * b;
    return product + c;
}
float Pow(float base, float exponent) {
    return std::pow(base, exponent);
}
float Exp2(float exponent) {
    return std::exp2(exponent);
}

}  // namespace sa::FloatMath
