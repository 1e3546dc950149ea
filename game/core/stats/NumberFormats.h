#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// The number texts of every price and balance label: "k" and "M" short forms and grouped digits,
// in the device's number culture.
class NumberFormats {
  public:
    // 9999 -> "9,999"; 12345 -> "12.35k"; 123456 -> "123.5k"; 1234567 -> "1.23M"; 123456789 -> "123.5M".
    static std::string FormatNumber(std::int64_t num);

    // Every plain number in a text in its FormatNumber form: "Price: 25000 coins" -> "Price: 25k coins".
    // Numbers are replaced where they stand, in one pass. Left as they are: digits inside rich-text tags
    // and colour codes ("<size=22>", "#00FF23"), numbers already formatted ("1,000", "12.35k", "1000k"),
    // runs with leading zeros or right after a separator ("Code 007", "10:05", "Ver.10000") and runs too
    // long for 32 bits. Formatting a formatted text changes nothing, so a label may be
    // reformatted on every frame.
    static std::string FormatStringNumbers(std::string_view text);
};

}  // namespace game
