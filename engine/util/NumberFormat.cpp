#include "engine/util/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace sa::NumberFormat {

std::string UpToDecimals(double value, int maxDecimals, const NumberCulture& culture) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (maxDecimals < 0) maxDecimals = 0;
    if (maxDecimals > 15) maxDecimals = 15;

    // 15 significant digits, exactly as the double's decimal expansion rounds to them.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    std::string sci(buf, res.ptr);  // d.dddddddddddddde±XX
    const size_t ePos = sci.find('e');
    std::string digits = sci.substr(0, 1) + sci.substr(2, ePos - 2);
    int exp10 = 0;
    std::from_chars(sci.data() + ePos + 1 + (sci[ePos + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exp10);

    // Lay the digits on a fixed grid: integer part has max(exp10 + 1, 1) digits.
    const int intCount = exp10 >= 0 ? exp10 + 1 : 1;
    std::vector<int> grid(static_cast<size_t>(intCount + maxDecimals + 1), 0);  // last slot = rounding digit
    const int firstPos = exp10 >= 0 ? 0 : intCount - 1 - exp10;                 // grid index of digits[0]
    for (size_t i = 0; i < digits.size(); ++i) {
        const size_t pos = static_cast<size_t>(firstPos) + i;
        if (pos < grid.size()) grid[pos] = digits[i] - '0';
    }
    // Any digit beyond the rounding slot is irrelevant for half-away-from-zero: only the first one counts.
    const bool roundUp = grid.back() >= 5;
    grid.pop_back();
    if (roundUp) {
        int i = static_cast<int>(grid.size()) - 1;
        while (i >= 0 && grid[static_cast<size_t>(i)] == 9) grid[static_cast<size_t>(i--)] = 0;
        if (i >= 0) {
            ++grid[static_cast<size_t>(i)];
        } else {
            grid.insert(grid.begin(), 1);
        }
    }
    const size_t intDigits = grid.size() - static_cast<size_t>(maxDecimals);
    size_t fracEnd = grid.size();
    while (fracEnd > intDigits && grid[fracEnd - 1] == 0) --fracEnd;

    std::string intText;
    size_t i = 0;
    while (i + 1 < intDigits && grid[i] == 0) ++i;  // leading zeros, keep one
    for (; i < intDigits; ++i) intText.push_back(static_cast<char>('0' + grid[i]));
    std::string fracText;
    for (size_t k = intDigits; k < fracEnd; ++k) fracText.push_back(static_cast<char>('0' + grid[k]));

    std::string out;
    // A negative value that rounds to zero reads "0", not "-0".
    if (value < 0 && !(intText == "0" && fracText.empty())) out.push_back('-');
    out += intText;
    if (!fracText.empty()) out += culture.decimalSeparator + fracText;
    return out;
}

std::string Grouped(int64_t value, const NumberCulture& culture) {
    // Work in unsigned so the most negative value has a magnitude.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    const std::string plain = std::to_string(magnitude);
    std::string out;
    if (value < 0) out.push_back('-');
    for (size_t i = 0; i < plain.size(); ++i) {
        if (i > 0 && (plain.size() - i) % 3 == 0) out += culture.groupSeparator;
        out.push_back(plain[i]);
    }
    return out;
}

}  // namespace sa::NumberFormat
