#pragma once
#include <cstdint>

namespace sa {

// Integer and 32-bit float arithmetic with every edge defined: no raw float->int casts and no
// signed overflow anywhere in game code.
namespace FloatMath {

// Truncation toward zero; NaN, infinities and values outside int32 give INT32_MIN, as the x86
// truncating conversion does (a price of +infinity becomes the integer minimum).
int32_t TruncToIntOrMin(float value);
// Truncation toward zero, clamped to [INT32_MIN, INT32_MAX]; NaN gives 0.
int32_t TruncToIntClamped(float value);
int32_t TruncToIntClamped(double value);
// Largest integer not above the value, clamped like TruncToIntClamped.
int32_t FloorToIntClamped(float value);
// Round to nearest, ties to even, clamped.
int32_t RoundToIntClamped(float value);

// Two's-complement wrap (a counter past INT32_MAX comes out negative), computed through uint32.
int32_t WrapAdd(int32_t a, int32_t b);
int32_t WrapSub(int32_t a, int32_t b);
int32_t WrapMul(int32_t a, int32_t b);
// 64-bit value clamped into int32.
int32_t SaturateToInt32(int64_t value);
// Sum clamped into int32 instead of wrapping.
int32_t SaturatingAdd(int32_t a, int32_t b);
int64_t SaturatingAdd64(int64_t a, int64_t b);

// 32-bit float operations that must not be widened or fused.
// a * b + c with the product rounded to float first (never a fused multiply-add).
float MulAdd(float a, float b, float c);
float Pow(float base, float exponent);
float Exp2(float exponent);

}  // namespace FloatMath
}  // namespace sa
