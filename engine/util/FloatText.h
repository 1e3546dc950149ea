#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sa {

// Culture-independent number text. Stored records and labels must read the same on every device,
// so nothing here looks at the C locale.
namespace FloatText {

// Shortest text that reads back as the same 32-bit float: "1.5", "1.4", "0.70000005", "-0", "1e+10".
// NaN and infinities give "NaN", "Infinity", "-Infinity".
std::string Format(float value);
// Shortest round-trip text of a double ("0.1", "2.5").
std::string FormatDouble(double value);
// General format with at most `digits` significant digits (trailing zeros dropped), exponent
// form "1.234568E+07" when the exponent reaches `digits` or falls below -5.
std::string FormatGeneral(float value, int digits = 7);

// Invariant float: optional surrounding white space, optional sign, digits with "." as the decimal
// point, optional exponent; "NaN", "Infinity", "inf" in any case. Overflow gives an infinity,
// underflow a signed zero. Anything else (including "1,5" and "") gives nullopt.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// Decimal integers: optional surrounding white space, optional sign, ASCII digits only.
// Values that do not fit give nullopt.
std::optional<int32_t> ParseInt32(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);

}  // namespace FloatText
}  // namespace sa
