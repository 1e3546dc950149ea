#pragma once
#include <cstdint>
#include <string>

#include "engine/util/NumberCulture.h"

namespace sa {

// Number texts for labels, in the device's number culture.
namespace NumberFormat {

// "0.##"-style text with at most `maxDecimals` decimals (0..15): the value is first taken to 15
// significant digits, that decimal text is rounded half away from zero, then trailing zeros and a
// bare decimal point are dropped. 10.045 -> "10.05", 1.005 -> "1.01", 99.999 -> "100".
// No group separators. NaN and infinities give "NaN", "Infinity", "-Infinity".
std::string UpToDecimals(double value, int maxDecimals,
                         const NumberCulture& culture = NumberCulture::Current());

// Whole number with group separators every three digits: 1000 -> "1,000", -1234567 -> "-1,234,567".
std::string Grouped(int64_t value, const NumberCulture& culture = NumberCulture::Current());

}  // namespace NumberFormat
}  // namespace sa
